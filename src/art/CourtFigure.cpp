#include "art/CourtFigure.h"

#include "art/ColorMath.h"
#include "art/SuitSymbol.h"

namespace art {

namespace {

engine::Paint gold(engine::Point top, engine::Point bottom) {
    return engine::Paint::linear(top, bottom,
                                 {{0.0f, ColorMath::hex(0xf7dc7c)},
                                  {0.55f, ColorMath::hex(0xdcaa3c)},
                                  {1.0f, ColorMath::hex(0xa97421)}});
}

const engine::Color kGoldEdge = ColorMath::hex(0x6b4a12);

// K: three spikes tipped with pearls above a jewelled band.
void crown(engine::Painter& p, engine::Point c, float w, engine::Color ink) {
    const float h = w * 0.72f;
    auto pt = [&](float u, float v) { return engine::Point{c.x + u * w, c.y + v * h}; };
    auto outline = [&] {
        p.moveTo(pt(-0.5f, 0.28f));
        p.lineTo(pt(-0.5f, -0.28f));
        p.lineTo(pt(-0.25f, 0.02f));
        p.lineTo(pt(0, -0.44f));
        p.lineTo(pt(0.25f, 0.02f));
        p.lineTo(pt(0.5f, -0.28f));
        p.lineTo(pt(0.5f, 0.28f));
        p.closePath();
        p.roundedRect(c.x - 0.54f * w, c.y + 0.24f * h, 1.08f * w, 0.24f * h, 0.05f * w);
    };
    outline();
    p.fill(gold(pt(0, -0.5f), pt(0, 0.5f)));
    outline();
    p.stroke(engine::Paint::solid(kGoldEdge), w * 0.03f);
    for (float u : {-0.5f, 0.0f, 0.5f}) {
        p.circle(pt(u, u == 0 ? -0.5f : -0.34f), 0.075f * w);
        p.fill(engine::Paint::solid(ColorMath::hex(0xfff6dc)));
        p.circle(pt(u, u == 0 ? -0.5f : -0.34f), 0.075f * w);
        p.stroke(engine::Paint::solid(kGoldEdge), w * 0.025f);
    }
    for (float u : {-0.3f, 0.0f, 0.3f}) {
        p.circle(pt(u, 0.36f), 0.06f * w);
        p.fill(engine::Paint::solid(ink));
    }
}

// Q: a lower, many-peaked tiara with a single jewel in front.
void tiara(engine::Painter& p, engine::Point c, float w, engine::Color ink) {
    const float h = w * 0.62f;
    auto pt = [&](float u, float v) { return engine::Point{c.x + u * w, c.y + v * h}; };
    auto outline = [&] {
        p.moveTo(pt(-0.5f, 0.34f));
        p.curveTo(pt(-0.52f, 0.05f), pt(-0.45f, -0.1f), pt(-0.4f, -0.12f));
        p.lineTo(pt(-0.28f, 0.02f));
        p.lineTo(pt(-0.18f, -0.32f));
        p.lineTo(pt(-0.08f, -0.02f));
        p.lineTo(pt(0, -0.5f));
        p.lineTo(pt(0.08f, -0.02f));
        p.lineTo(pt(0.18f, -0.32f));
        p.lineTo(pt(0.28f, 0.02f));
        p.lineTo(pt(0.4f, -0.12f));
        p.curveTo(pt(0.45f, -0.1f), pt(0.52f, 0.05f), pt(0.5f, 0.34f));
        p.curveTo(pt(0.2f, 0.24f), pt(-0.2f, 0.24f), pt(-0.5f, 0.34f));
        p.closePath();
    };
    outline();
    p.fill(gold(pt(0, -0.5f), pt(0, 0.4f)));
    outline();
    p.stroke(engine::Paint::solid(kGoldEdge), w * 0.03f);
    for (float u : {-0.4f, -0.18f, 0.18f, 0.4f}) {
        p.circle(pt(u, u == -0.4f || u == 0.4f ? -0.2f : -0.4f), 0.05f * w);
        p.fill(engine::Paint::solid(ColorMath::hex(0xfff6dc)));
    }
    p.circle(pt(0, -0.56f), 0.06f * w);
    p.fill(engine::Paint::solid(ColorMath::hex(0xfff6dc)));
    SuitSymbol::addPath(p, 3, pt(0, 0.12f), 0.26f * w);
    p.fill(engine::Paint::solid(ink));
}

// J: a swept feather plume on a small cap band.
void plume(engine::Painter& p, engine::Point c, float w, engine::Color ink) {
    const float h = w * 0.9f;
    auto pt = [&](float u, float v) { return engine::Point{c.x + u * w, c.y + v * h}; };
    auto feather = [&] {
        p.moveTo(pt(-0.12f, 0.3f));
        p.curveTo(pt(-0.5f, 0.05f), pt(-0.3f, -0.42f), pt(0.34f, -0.5f));
        p.curveTo(pt(0.12f, -0.3f), pt(0.3f, 0.05f), pt(0.1f, 0.3f));
        p.closePath();
    };
    feather();
    p.fill(gold(pt(0, -0.5f), pt(0, 0.3f)));
    feather();
    p.stroke(engine::Paint::solid(kGoldEdge), w * 0.03f);
    p.moveTo(pt(-0.01f, 0.3f));
    p.curveTo(pt(-0.02f, -0.05f), pt(0.1f, -0.3f), pt(0.3f, -0.46f));
    p.stroke(engine::Paint::solid(kGoldEdge), w * 0.025f);
    p.roundedRect(c.x - 0.34f * w, c.y + 0.28f * h, 0.68f * w, 0.2f * h, 0.06f * w);
    p.fill(engine::Paint::solid(ink));
    p.circle(pt(0, 0.38f), 0.05f * w);
    p.fill(engine::Paint::solid(ColorMath::hex(0xf7dc7c)));
}

const char* letterOf(int rankIndex) {
    switch (rankIndex) {
        case 10:
            return "J";
        case 11:
            return "Q";
        default:
            return "K";
    }
}

}  // namespace

void CourtFigure::emblem(engine::Painter& painter, int rankIndex, engine::Point centre, float width,
                         engine::Color ink) {
    switch (rankIndex) {
        case 10:
            plume(painter, centre, width, ink);
            break;
        case 11:
            tiara(painter, centre, width, ink);
            break;
        default:
            crown(painter, centre, width, ink);
            break;
    }
}

void CourtFigure::draw(engine::Painter& painter, int rankIndex, int suit, Box box,
                       engine::Color ink, bool monogram) {
    const float r = box.w * 0.12f;
    // Panel: cream with a faint wash of the suit colour, framed in ink and gold.
    painter.roundedRect(box.x, box.y, box.w, box.h, r);
    painter.fill(
        engine::Paint::linear(box.at(0, 0), box.at(0, 1),
                              {{0.0f, ColorMath::mix(ColorMath::hex(0xfffaf0), ink, 0.05f)},
                               {1.0f, ColorMath::mix(ColorMath::hex(0xf6ecd6), ink, 0.12f)}}));
    painter.roundedRect(box.x, box.y, box.w, box.h, r);
    painter.stroke(engine::Paint::solid(ink), 1.6f);
    const float in = 3.5f;
    painter.roundedRect(box.x + in, box.y + in, box.w - 2 * in, box.h - 2 * in, r - in * 0.6f);
    painter.stroke(engine::Paint::solid(ColorMath::hex(0xc99a3a)), 1.0f);

    if (monogram) {
        emblem(painter, rankIndex, box.at(0.5f, 0.19f), box.w * 0.78f, ink);
        const float size = box.w * 0.95f;
        painter.text(letterOf(rankIndex),
                     {box.x + box.w * 0.5f, box.y + box.h * 0.5f + size * 0.36f}, size,
                     engine::Paint::solid(ink), engine::TextAlign::Centre, true);
        SuitSymbol::draw(painter, suit, box.at(0.5f, 0.81f), box.w * 0.36f,
                         engine::Paint::solid(ink));
    } else {
        emblem(painter, rankIndex, box.at(0.5f, 0.34f), box.w * 0.56f, ink);
        SuitSymbol::draw(painter, suit, box.at(0.5f, 0.79f), box.w * 0.26f,
                         engine::Paint::solid(ink));
    }
}

}  // namespace art
