#include "art/CourtFigure.h"

#include <algorithm>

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

// The headwear that tells the ranks apart at a glance.
void headwear(engine::Painter& p, int rankIndex, engine::Point centre, float width,
              engine::Color ink) {
    switch (rankIndex) {
        case 10:
            plume(p, centre, width, ink);
            break;
        case 11:
            tiara(p, centre, width, ink);
            break;
        default:
            crown(p, centre, width, ink);
            break;
    }
}

const engine::Color kSkin = ColorMath::hex(0xf6d8b8);
const engine::Color kLine = ColorMath::hex(0x5a3a26);
const engine::Color kCream = ColorMath::hex(0xfff6e2);
const engine::Color kTrim = ColorMath::hex(0xd9a53a);

// An ellipse from four Bezier quarters, so no transform distorts the outline's width.
void ellipse(engine::Painter& p, engine::Point c, float rx, float ry) {
    constexpr float k = 0.5523f;
    p.moveTo({c.x + rx, c.y});
    p.curveTo({c.x + rx, c.y + k * ry}, {c.x + k * rx, c.y + ry}, {c.x, c.y + ry});
    p.curveTo({c.x - k * rx, c.y + ry}, {c.x - rx, c.y + k * ry}, {c.x - rx, c.y});
    p.curveTo({c.x - rx, c.y - k * ry}, {c.x - k * rx, c.y - ry}, {c.x, c.y - ry});
    p.curveTo({c.x + k * rx, c.y - ry}, {c.x + rx, c.y - k * ry}, {c.x + rx, c.y});
    p.closePath();
}

// Hair drawn behind the head: the Queen's falls to her shoulders, the Jack's is cropped.
void hairBehind(engine::Painter& p, int rankIndex, const Box& b) {
    if (rankIndex == 11) {
        p.moveTo(b.at(0.5f, 0.2f));
        p.curveTo(b.at(0.18f, 0.2f), b.at(0.2f, 0.6f), b.at(0.22f, 0.74f));
        p.lineTo(b.at(0.78f, 0.74f));
        p.curveTo(b.at(0.8f, 0.6f), b.at(0.82f, 0.2f), b.at(0.5f, 0.2f));
        p.closePath();
        p.fill(engine::Paint::solid(ColorMath::hex(0xd8962e)));
    } else if (rankIndex == 10) {
        ellipse(p, b.at(0.5f, 0.38f), b.w * 0.2f, b.h * 0.18f);
        p.fill(engine::Paint::solid(ColorMath::hex(0x6e3f1c)));
    }
}

// The King's beard and moustache, over the lower face.
void beard(engine::Painter& p, const Box& b) {
    p.moveTo(b.at(0.34f, 0.42f));
    p.curveTo(b.at(0.34f, 0.62f), b.at(0.44f, 0.68f), b.at(0.5f, 0.68f));
    p.curveTo(b.at(0.56f, 0.68f), b.at(0.66f, 0.62f), b.at(0.66f, 0.42f));
    p.curveTo(b.at(0.6f, 0.52f), b.at(0.4f, 0.52f), b.at(0.34f, 0.42f));
    p.closePath();
    p.fill(engine::Paint::solid(ColorMath::hex(0xe9e4da)));
    p.moveTo(b.at(0.4f, 0.5f));
    p.curveTo(b.at(0.45f, 0.46f), b.at(0.55f, 0.46f), b.at(0.6f, 0.5f));
    p.stroke(engine::Paint::solid(ColorMath::hex(0x9a9388)), b.w * 0.035f);
}

// One half-length figure in `area`: robe in the suit's ink, face, hair and headwear,
// with the suit beside the head as on a printed court card. `zoom` widens the figure
// beyond a narrow area, whose edges then cut off the shoulders. The figure keeps its
// proportions in a tall area; the robe reaches down to the area's foot.
void bust(engine::Painter& p, int rankIndex, int suit, const Box& area, engine::Color ink,
          float zoom) {
    const float w = area.w * zoom;
    const Box b{area.x - (w - area.w) / 2, area.y, w, std::min(area.h, w * 1.3f)};
    const float foot = area.y + area.h;
    hairBehind(p, rankIndex, b);

    // Robe over the shoulders, a cream shirt in the V of the collar, gold trim.
    auto robe = [&] {
        p.moveTo({b.at(0.04f, 0).x, foot});
        p.curveTo(b.at(0.06f, 0.78f), b.at(0.2f, 0.68f), b.at(0.38f, 0.66f));
        p.lineTo(b.at(0.62f, 0.66f));
        p.curveTo(b.at(0.8f, 0.68f), b.at(0.94f, 0.78f), {b.at(0.96f, 0).x, foot});
        p.closePath();
    };
    robe();
    p.fill(engine::Paint::linear(b.at(0, 0.66f), {b.x, foot},
                                 {{0.0f, ColorMath::lighter(ink, 0.3f)}, {1.0f, ink}}));
    auto collar = [&] {
        p.moveTo(b.at(0.36f, 0.66f));
        p.lineTo(b.at(0.5f, 0.9f));
        p.lineTo(b.at(0.64f, 0.66f));
        p.closePath();
    };
    collar();
    p.fill(engine::Paint::solid(kCream));
    collar();
    p.stroke(engine::Paint::solid(kTrim), b.w * 0.04f);
    p.moveTo(b.at(0.5f, 0.9f));
    p.lineTo({b.at(0.5f, 0).x, foot});
    p.stroke(engine::Paint::solid(kTrim), b.w * 0.05f);
    // Gold buttons down the front and a trimmed hem break up the dark of the robe.
    for (float t : {0.3f, 0.6f}) {
        p.circle({b.at(0.5f, 0).x, b.at(0, 0.9f).y + t * (foot - b.at(0, 0.9f).y)}, b.w * 0.04f);
        p.fill(engine::Paint::solid(kCream));
    }
    p.rect(b.x, foot - b.w * 0.08f, b.w, b.w * 0.08f);
    p.fill(engine::Paint::solid(kTrim));

    // Neck and head.
    p.rect(b.x + b.w * 0.45f, b.y + b.h * 0.5f, b.w * 0.1f, b.h * 0.17f);
    p.fill(engine::Paint::solid(kSkin));
    ellipse(p, b.at(0.5f, 0.42f), b.w * 0.15f, b.h * 0.15f);
    p.fill(engine::Paint::solid(kSkin));
    ellipse(p, b.at(0.5f, 0.42f), b.w * 0.15f, b.h * 0.15f);
    p.stroke(engine::Paint::solid(kLine), b.w * 0.02f);
    if (rankIndex == 12) beard(p, b);
    for (float u : {0.44f, 0.56f}) {
        p.circle(b.at(u, 0.4f), b.w * 0.02f);
        p.fill(engine::Paint::solid(kLine));
    }
    if (rankIndex != 12) {
        p.moveTo(b.at(0.46f, 0.48f));
        p.curveTo(b.at(0.48f, 0.5f), b.at(0.52f, 0.5f), b.at(0.54f, 0.48f));
        p.stroke(engine::Paint::solid(ColorMath::hex(0xb4423a)), b.w * 0.025f);
    }

    headwear(p, rankIndex, b.at(0.5f, 0.17f), b.w * (rankIndex == 10 ? 0.34f : 0.4f), ink);
    SuitSymbol::draw(p, suit, area.at(0.16f, 0.2f), area.w * 0.22f, engine::Paint::solid(ink));
}

}  // namespace

void CourtFigure::draw(engine::Painter& painter, int rankIndex, int suit, Box box,
                       engine::Color ink, bool doubleHeaded) {
    const float r = box.w * 0.12f;
    // Panel: cream with a faint wash of the suit colour, framed in ink and gold.
    painter.roundedRect(box.x, box.y, box.w, box.h, r);
    painter.fill(
        engine::Paint::linear(box.at(0, 0), box.at(0, 1),
                              {{0.0f, ColorMath::mix(ColorMath::hex(0xfffaf0), ink, 0.05f)},
                               {1.0f, ColorMath::mix(ColorMath::hex(0xf6ecd6), ink, 0.12f)}}));

    const float in = 3.5f;
    painter.save();
    painter.roundedRect(box.x + in, box.y + in, box.w - 2 * in, box.h - 2 * in, r - in * 0.6f);
    painter.clip();
    if (doubleHeaded) {
        // The lower half is the upper one turned a half turn, so the card reads either way up.
        const Box half{box.x + in, box.y + in, box.w - 2 * in, box.h / 2 - in};
        for (int turn = 0; turn < 2; ++turn) {
            painter.save();
            if (turn == 1) {
                painter.translate(2 * box.x + box.w, 2 * box.y + box.h);
                painter.rotate(180);
            }
            bust(painter, rankIndex, suit, half, ink, 1.3f);
            painter.restore();
        }
    } else {
        bust(painter, rankIndex, suit, Box{box.x + in, box.y + in, box.w - 2 * in, box.h - 2 * in},
             ink, 1);
    }
    painter.restore();

    painter.roundedRect(box.x, box.y, box.w, box.h, r);
    painter.stroke(engine::Paint::solid(ink), 1.6f);
    painter.roundedRect(box.x + in, box.y + in, box.w - 2 * in, box.h - 2 * in, r - in * 0.6f);
    painter.stroke(engine::Paint::solid(ColorMath::hex(0xc99a3a)), 1.0f);
}

}  // namespace art
