/*
 * Draws white pictograms as vector pictures that are painted on demand. The glyph functions all
 * work in one fixed box and know nothing of the final size. Icons::make picks one through glyphOf
 * and stores it with the size in a draw callback, which scales the box and runs the glyph twice,
 * dark first and then white. Each part of a glyph takes its opacity from `ink`, so the same code
 * can serve as a faint shadow and as the solid mark.
 */
#include "art/Icons.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "art/BackPatterns.h"
#include "art/ColorMath.h"

namespace art {

namespace {

using engine::Paint;
using engine::Point;

// Every glyph is drawn in a 100 x 100 design box with strokes `line` wide in `ink`;
// the picture paints it twice, first as a shadow.
void newGame(engine::Painter& p, float line, engine::Color ink) {
    // A card behind, a fresh card in front with a plus cut into it.
    p.save();
    // The rectangle is laid out around the origin, so it turns about its own middle, which lands
    // at (38, 54). The save and restore keep the tilt from reaching the front card.
    p.translate(38, 54);
    p.rotate(-16);
    p.roundedRect(-19, -27, 38, 54, 6);
    p.restore();
    p.stroke(Paint::solid(ColorMath::withAlpha(ink, ink.a * 0.75f)), line * 0.8f);
    p.roundedRect(42, 18, 42, 62, 7);
    p.fill(Paint::solid(ink));
    // The plus is centred on the front card: 42 + 42 / 2 = 63 across and 18 + 62 / 2 = 49 down. It
    // has its own dark colour but scales its opacity by `ink`, so in the shadow pass it drops to
    // 0.8 * 0.28 = 0.224.
    p.moveTo({63, 36});
    p.lineTo({63, 62});
    p.moveTo({50, 49});
    p.lineTo({76, 49});
    p.stroke(Paint::solid(ColorMath::hex(0x1a2230, 0.8f * ink.a)), line);
}

void undo(engine::Painter& p, float line, engine::Color ink) {
    p.moveTo({30, 40});
    p.lineTo({64, 40});
    p.curveTo({80, 40}, {86, 52}, {86, 60});
    p.curveTo({86, 70}, {78, 80}, {64, 80});
    p.lineTo({40, 80});
    p.stroke(Paint::solid(ink), line);
    // The arrow head reaches from x 14 to 36 while the shaft starts at x 30, so the solid head
    // covers the blunt end of the stroke.
    p.moveTo({14, 40});
    p.lineTo({36, 24});
    p.lineTo({36, 56});
    p.closePath();
    p.fill(Paint::solid(ink));
}

void hint(engine::Painter& p, float line, engine::Color ink) {
    p.moveTo({40, 66});
    p.curveTo({40, 56}, {28, 50}, {28, 38});
    p.curveTo({28, 22}, {40, 14}, {50, 14});
    p.curveTo({60, 14}, {72, 22}, {72, 38});
    p.curveTo({72, 50}, {60, 56}, {60, 66});
    p.closePath();
    p.stroke(Paint::solid(ink), line);
    p.moveTo({41, 76});
    p.lineTo({59, 76});
    p.moveTo({44, 86});
    p.lineTo({56, 86});
    p.stroke(Paint::solid(ink), line);
    p.moveTo({50, 28});
    p.curveTo({44, 28}, {40, 32}, {40, 38});
    p.stroke(Paint::solid(ColorMath::withAlpha(ink, ink.a * 0.8f)), line * 0.6f);
}

void settings(engine::Painter& p, float, engine::Color ink) {
    const Point c{50, 50};
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth: two points on the outer radius, two on the inner.
        const float a = (static_cast<float>(i) / (teeth * 4)) * 2 * std::numbers::pi_v<float> +
                        std::numbers::pi_v<float> / (teeth * 4);
        // Of every four points the first two lie on the tooth and the next two in the gap. With 8
        // teeth that makes 32 points, 11.25 degrees apart, so the flat top of a tooth and the
        // floor of a gap span the same angle.
        const float r = (i % 4 == 0 || i % 4 == 1) ? 40.0f : 31.0f;
        const Point q{c.x + std::cos(a) * r, c.y + std::sin(a) * r};
        if (i == 0) {
            p.moveTo(q);
        } else {
            p.lineTo(q);
        }
    }
    p.closePath();
    // The hub runs the other way round, so the fill leaves it open.
    p.moveTo({c.x + 13, c.y});
    p.arc(c, 13, 360, 0);
    p.closePath();
    p.fill(Paint::solid(ink));
}

void closeMark(engine::Painter& p, float line, engine::Color ink) {
    p.moveTo({28, 28});
    p.lineTo({72, 72});
    p.moveTo({72, 28});
    p.lineTo({28, 72});
    p.stroke(Paint::solid(ink), line * 1.2f);
}

void tick(engine::Painter& p, float line, engine::Color ink) {
    p.moveTo({22, 52});
    p.lineTo({42, 72});
    p.lineTo({80, 30});
    p.stroke(Paint::solid(ink), line * 1.3f);
}

void trophy(engine::Painter& p, float line, engine::Color ink) {
    p.moveTo({30, 18});
    p.lineTo({70, 18});
    p.curveTo({70, 48}, {62, 60}, {50, 60});
    p.curveTo({38, 60}, {30, 48}, {30, 18});
    p.closePath();
    p.fill(Paint::solid(ink));
    p.moveTo({30, 26});
    p.curveTo({14, 26}, {16, 46}, {34, 48});
    p.moveTo({70, 26});
    p.curveTo({86, 26}, {84, 46}, {66, 48});
    p.stroke(Paint::solid(ink), line * 0.8f);
    // The stem starts at y 58, a little above the cup's lowest point at 60, so no gap shows
    // between them; it ends at 72, where the foot begins.
    p.rect(46, 58, 8, 14);
    p.roundedRect(32, 72, 36, 10, 3);
    p.fill(Paint::solid(ink));
}

void star(engine::Painter& p, float, engine::Color ink) {
    BackPatterns::addStar(p, {50, 53}, 42);
    p.fill(Paint::solid(ink));
}

using Glyph = void (*)(engine::Painter&, float, engine::Color);

// The default serves Icon::Star and also catches a value without a case. A new icon needs a case
// both here and in Icons::id, or it is drawn as a star or gets the star's key.
Glyph glyphOf(Icon icon) {
    switch (icon) {
        case Icon::NewGame:
            return newGame;
        case Icon::Undo:
            return undo;
        case Icon::Hint:
            return hint;
        case Icon::Settings:
            return settings;
        case Icon::Close:
            return closeMark;
        case Icon::Tick:
            return tick;
        case Icon::Trophy:
            return trophy;
        default:
            return star;
    }
}

}  // namespace

std::string Icons::id(Icon icon) {
    switch (icon) {
        case Icon::NewGame:
            return "newGame";
        case Icon::Undo:
            return "undo";
        case Icon::Hint:
            return "hint";
        case Icon::Settings:
            return "settings";
        case Icon::Close:
            return "close";
        case Icon::Tick:
            return "tick";
        case Icon::Trophy:
            return "trophy";
        default:
            return "star";
    }
}

engine::PicturePtr Icons::make(Icon icon, float size) {
    auto picture = std::make_shared<engine::Picture>();
    // The size is rounded to a whole number for the key, so Icon::Undo at size 96 gives
    // "icon/undo/96".
    picture->key = "icon/" + id(icon) + "/" + std::to_string(std::lround(size));
    picture->width = size;
    picture->height = size;
    const Glyph glyph = glyphOf(icon);
    // The callback holds copies of the function pointer and the size, so it can run after make has
    // returned.
    picture->draw = [glyph, size](engine::Painter& p) {
        p.save();
        // Maps the design box onto the picture: at size 96 the factor is 0.96 and the middle (50,
        // 50) lands at (48, 48). Stroke widths and the shadow's offset are given in box units too.
        p.scale(size / 100, size / 100);
        p.save();
        p.translate(0, 3);  // a soft drop shadow lifts the glyph off any button colour
        glyph(p, 9, ColorMath::hex(0x000000, 0.28f));
        p.restore();
        glyph(p, 9, ColorMath::hex(0xffffff));
        p.restore();
    };
    return picture;
}

}  // namespace art
