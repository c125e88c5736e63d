/*
 * Makes the pictures of the user interface: panels, buttons, banner, bar, card slots, glows,
 * particles and marks. Each picture method builds a key from the state and rounded size that tell
 * its variants apart, then hands drawnPicture the size and a lambda that paints on request. The
 * lambdas hold their values by copy, so they do not depend on the caller's arguments later. Shapes
 * are layered from back to front, and the outline is added afresh before each fill or stroke. A
 * new parameter that changes a drawing belongs in its key too, or two different pictures would
 * share one name.
 */
#include "art/UiPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "art/CardBlank.h"
#include "art/ColorMath.h"
#include "art/DrawnPicture.h"
#include "art/SuitSymbol.h"

namespace art {

namespace {

using engine::Paint;
using engine::Point;

// Gives the size part of a key in whole units: 179.6 by 228 becomes "180x228". Sizes that differ
// by less than the rounding can therefore share a key.
std::string sizeText(float w, float h) {
    return std::to_string(static_cast<int>(std::lround(w))) + "x" +
           std::to_string(static_cast<int>(std::lround(h)));
}

// This is a plain function pointer, which carries no default arguments, so calls through it must
// pass all four values.
constexpr auto picture = drawnPicture;

// A blurred-looking shadow: a few widening, fading copies of the shape.
void softShadow(engine::Painter& p, float x, float y, float w, float h, float r, float spread) {
    // The widest copy goes first and the layers add up inwards. With a spread of 4 the copies grow
    // by 4, 3, 2 and 1 units; the outer rim gets one 7 % layer, the middle four, about 25 % black
    // together.
    for (int i = 4; i >= 1; --i) {
        const float grow = spread * static_cast<float>(i) / 4;
        // The radius grows with the shape, which keeps the corners concentric, and half the spread
        // moves the shadow down as if lit from above.
        p.roundedRect(x - grow, y - grow + spread * 0.5f, w + 2 * grow, h + 2 * grow, r + grow);
        p.fill(Paint::solid(ColorMath::hex(0x000000, 0.07f)));
    }
}

void paintPanel(engine::Painter& p, float w, float h, float titleHeight) {
    // The margin is 8 % of the shorter side, at most 16 units: a 100 by 300 panel gets 8, a 900 by
    // 1100 one gets 16.
    const float m = std::min(16.0f, std::min(w, h) * 0.08f);  // room for the shadow
    // The panel sits above the middle, with 0.6 of the margin over it and 1.4 under it. The shadow
    // reaches 1.2 margins below the panel, so it still fits in the picture.
    const float x = m, y = m * 0.6f, pw = w - 2 * m, ph = h - 2 * m;
    const float r = std::min(32.0f, std::min(pw, ph) * 0.2f);
    softShadow(p, x, y, pw, ph, r, m * 0.8f);
    p.roundedRect(x, y, pw, ph, r);
    p.fill(Paint::linear({0, y}, {0, y + ph},
                         {{0.0f, ColorMath::hex(0x2c3d5c)}, {1.0f, ColorMath::hex(0x141d30)}}));
    // A title height of 0 means a plain panel without the title strip and its gold rule.
    if (titleHeight > 0) {
        p.save();
        // The strip is a square-cornered rectangle, so it is clipped to the panel's outline to
        // follow the round top corners. The restore must come before the frame lines, or their
        // outer halves would be cut.
        p.roundedRect(x, y, pw, ph, r);
        p.clip();
        p.rect(x, y, pw, titleHeight);
        p.fill(Paint::linear({0, y}, {0, y + titleHeight},
                             {{0.0f, ColorMath::hex(0x3f5a88)}, {1.0f, ColorMath::hex(0x27395a)}}));
        p.moveTo({x, y + titleHeight});
        p.lineTo({x + pw, y + titleHeight});
        p.stroke(Paint::solid(ColorMath::hex(0xe2bf68, 0.8f)), 2);
        p.restore();
    }
    // Light from above: a sheen on the upper part of the panel.
    p.roundedRect(x + 3, y + 3, pw - 6, ph * 0.45f, r - 3);
    // The sheen has faded to nothing just before its shape ends, so no edge shows across the
    // panel.
    p.fill(Paint::linear(
        {0, y}, {0, y + ph * 0.45f},
        {{0.0f, ColorMath::hex(0xffffff, 0.1f)}, {1.0f, ColorMath::hex(0xffffff, 0.0f)}}));
    p.roundedRect(x, y, pw, ph, r);
    p.stroke(Paint::solid(ColorMath::hex(0xe2bf68, 0.9f)), 2.5f);
    // The inner line is inset by 6 units, and its radius shrinks by as much to run parallel to the
    // frame; the minimum of 2 keeps it positive on small panels.
    p.roundedRect(x + 6, y + 6, pw - 12, ph - 12, std::max(2.0f, r - 6));
    p.stroke(Paint::solid(ColorMath::hex(0xffffff, 0.12f)), 1.2f);
}

// Values without a case of their own get grey, the same fallback as in UiPictures::id. Keep the
// two switches in step, since the key names the colour that is painted here.
engine::Color buttonBase(ButtonColor c) {
    switch (c) {
        case ButtonColor::Green:
            return ColorMath::hex(0x2fa65a);
        case ButtonColor::Blue:
            return ColorMath::hex(0x2f7fd1);
        case ButtonColor::Red:
            return ColorMath::hex(0xd43d4a);
        case ButtonColor::Orange:
            return ColorMath::hex(0xef8d22);
        case ButtonColor::Purple:
            return ColorMath::hex(0x8a4fcf);
        default:
            return ColorMath::hex(0x6f7a89);
    }
}

void paintButton(engine::Painter& p, engine::Color base, float w, float h) {
    const float m = std::min(6.0f, h * 0.08f);
    const float x = m, y = m * 0.5f, bw = w - 2 * m, bh = h - 2 * m;
    const float r = bh / 2;
    softShadow(p, x, y + m * 0.5f, bw, bh, r, m);
    // The darker lip under the face makes the button read as raised.
    p.roundedRect(x, y + bh * 0.06f, bw, bh * 0.94f, r);
    p.fill(Paint::solid(ColorMath::darker(base, 0.35f)));
    // The face covers the top 92 % of the height, and the lip shows in the 8 % below it. For a
    // button 100 units high the body is 88, so the lip is about 7 units.
    p.roundedRect(x, y, bw, bh * 0.92f, r);
    p.fill(Paint::linear({0, y}, {0, y + bh},
                         {{0.0f, ColorMath::lighter(base, 0.25f)},
                          {0.55f, base},
                          {1.0f, ColorMath::darker(base, 0.15f)}}));
    // The gloss is a pill of its own: its radius of 0.19 is half its height of 0.38. It is inset
    // at the sides so that it stays within the rounded ends.
    p.roundedRect(x + bh * 0.12f, y + bh * 0.06f, bw - bh * 0.24f, bh * 0.38f, bh * 0.19f);
    p.fill(Paint::linear(
        {0, y}, {0, y + bh * 0.44f},
        {{0.0f, ColorMath::hex(0xffffff, 0.38f)}, {1.0f, ColorMath::hex(0xffffff, 0.04f)}}));
    p.roundedRect(x, y, bw, bh * 0.92f, r);
    p.stroke(Paint::solid(ColorMath::darker(base, 0.3f)), 1.5f);
}

void paintBanner(engine::Painter& p, float w, float h) {
    const engine::Color red = ColorMath::hex(0xb8283a);
    const float tail = h * 0.55f, drop = h * 0.16f;
    // The ribbon's ends sit behind the plate, a little lower, notched like a flag.
    for (int side : {0, 1}) {
        const float sx = side == 0 ? 0 : w;
        // The direction points inwards from either edge, so the same steps draw the left tail and
        // its mirror image.
        const float dir = side == 0 ? 1 : -1;
        p.moveTo({sx, h * 0.3f + drop});
        p.lineTo({sx + dir * tail * 1.3f, h * 0.3f + drop});
        // The tail runs to 1.3 tail lengths while the plate starts at 1, so the plate painted
        // later hides the joint.
        p.lineTo({sx + dir * tail * 1.3f, h - drop * 0.2f});
        p.lineTo({sx, h - drop * 0.2f});
        // The notch lies at 0.714 of the height, exactly midway between the tail's top at 0.46 and
        // its bottom at 0.968.
        p.lineTo({sx + dir * tail * 0.45f, h * 0.65f + drop * 0.4f});
        p.closePath();
        p.fill(Paint::solid(ColorMath::darker(red, 0.3f)));
    }
    const float px = tail, pw = w - 2 * tail, ph = h * 0.78f;
    p.roundedRect(px, 2, pw, ph, ph * 0.22f);
    p.fill(Paint::linear({0, 2}, {0, 2 + ph},
                         {{0.0f, ColorMath::lighter(red, 0.2f)},
                          {0.6f, red},
                          {1.0f, ColorMath::darker(red, 0.2f)}}));
    p.roundedRect(px, 2, pw, ph, ph * 0.22f);
    p.stroke(Paint::solid(ColorMath::hex(0xf1cf6e)), 3);
    p.roundedRect(px + 7, 9, pw - 14, ph - 14, ph * 0.18f);
    p.stroke(Paint::solid(ColorMath::hex(0xf1cf6e, 0.55f)), 1.2f);
    p.roundedRect(px + 4, 5, pw - 8, ph * 0.4f, ph * 0.18f);
    p.fill(Paint::linear(
        {0, 2}, {0, ph * 0.45f},
        {{0.0f, ColorMath::hex(0xffffff, 0.22f)}, {1.0f, ColorMath::hex(0xffffff, 0.0f)}}));
}

void paintSlot(engine::Painter& p, bool stockEmpty) {
    CardBlank::addOutline(p, 2);
    p.fill(Paint::solid(ColorMath::hex(0x000000, 0.16f)));
    CardBlank::addOutline(p, 2);
    p.stroke(Paint::solid(ColorMath::hex(0xffffff, 0.38f)), 3);
    if (!stockEmpty) return;
    const Point c{CardBlank::kWidth / 2, CardBlank::kHeight / 2};
    p.circle(c, 30);
    p.stroke(Paint::solid(ColorMath::hex(0xffffff, 0.38f)), 6);
    // The stroke spans 21 units each way from the centre, about 29.7 along the diagonal, so it
    // ends on the ring of radius 30.
    p.moveTo({c.x - 21, c.y + 21});
    p.lineTo({c.x + 21, c.y - 21});
    p.stroke(Paint::solid(ColorMath::hex(0xffffff, 0.38f)), 6);
}

void paintCardGlow(engine::Painter& p, bool red, float w, float h) {
    const engine::Color c = red ? ColorMath::hex(0xff5a4a) : ColorMath::hex(0xd8e6ff);
    const float cx = (w - CardBlank::kWidth) / 2, cy = (h - CardBlank::kHeight) / 2;
    for (int i = 10; i >= 1; --i) {
        // Ten faint layers, 28 units wide at most and 2.8 at least, build the falloff. The outer
        // rim has one layer at 11 %, while the area under the card has all ten, about 69 %
        // together.
        const float grow = static_cast<float>(i) * 2.8f;
        p.roundedRect(cx - grow, cy - grow, CardBlank::kWidth + 2 * grow,
                      CardBlank::kHeight + 2 * grow, CardBlank::kRadius + grow);
        p.fill(Paint::solid(ColorMath::withAlpha(c, 0.11f)));
    }
}

void paintSpark(engine::Painter& p, float s) {
    const Point c{s / 2, s / 2};
    p.circle(c, s / 2);
    p.fill(Paint::radial(c, s / 2,
                         {{0.0f, ColorMath::hex(0xfff6d0, 0.9f)},
                          {0.25f, ColorMath::hex(0xffd36b, 0.45f)},
                          {1.0f, ColorMath::hex(0xffb020, 0.0f)}}));
    // These are the star's long and short reach: for a size of 100 the tips lie 48 units from the
    // centre and the control points 7 units off each axis.
    const float a = s * 0.48f, b = s * 0.07f;
    p.moveTo({c.x, c.y - a});
    // Both control points are the same point near the centre, which pulls the side inwards and
    // leaves sharp tips.
    p.curveTo({c.x + b, c.y - b}, {c.x + b, c.y - b}, {c.x + a, c.y});
    p.curveTo({c.x + b, c.y + b}, {c.x + b, c.y + b}, {c.x, c.y + a});
    p.curveTo({c.x - b, c.y + b}, {c.x - b, c.y + b}, {c.x - a, c.y});
    p.curveTo({c.x - b, c.y - b}, {c.x - b, c.y - b}, {c.x, c.y - a});
    p.closePath();
    p.fill(Paint::solid(ColorMath::hex(0xffffff, 0.95f)));
}

}  // namespace

// These names become part of the button keys, so two colours must not share one.
std::string UiPictures::id(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green:
            return "green";
        case ButtonColor::Blue:
            return "blue";
        case ButtonColor::Red:
            return "red";
        case ButtonColor::Orange:
            return "orange";
        case ButtonColor::Purple:
            return "purple";
        default:
            return "grey";
    }
}

engine::PicturePtr UiPictures::panel(float width, float height) {
    return picture("panel/" + sizeText(width, height), width, height,
                   [width, height](engine::Painter& p) { paintPanel(p, width, height, 0); });
}

// The same drawing as a panel plus a title strip. The strip's height is part of the key, because
// popups of equal size may differ in it.
engine::PicturePtr UiPictures::popupFrame(float width, float height, float titleHeight) {
    return picture(
        "popup/" + sizeText(width, height) + "/" + std::to_string(std::lround(titleHeight)), width,
        height, [width, height, titleHeight](engine::Painter& p) {
            paintPanel(p, width, height, titleHeight);
        });
}

engine::PicturePtr UiPictures::button(ButtonColor color, float width, float height) {
    const engine::Color base = buttonBase(color);
    return picture(
        "button/" + id(color) + "/" + sizeText(width, height), width, height,
        [base, width, height](engine::Painter& p) { paintButton(p, base, width, height); });
}

engine::PicturePtr UiPictures::bannerPlate(float width, float height) {
    return picture("banner/" + sizeText(width, height), width, height,
                   [width, height](engine::Painter& p) { paintBanner(p, width, height); });
}

engine::PicturePtr UiPictures::bar(float width, float height) {
    return picture("bar/" + sizeText(width, height), width, height,
                   [width, height](engine::Painter& p) {
                       p.rect(0, 0, width, height);
                       p.fill(Paint::linear({0, 0}, {0, height},
                                            {{0.0f, ColorMath::hex(0x0b1220, 0.55f)},
                                             {1.0f, ColorMath::hex(0x0b1220, 0.75f)}}));
                       p.moveTo({0, 1});
                       p.lineTo({width, 1});
                       p.stroke(Paint::solid(ColorMath::hex(0xffffff, 0.18f)), 2);
                   });
}

// The size is fixed to the card's, so the key only needs the state.
engine::PicturePtr UiPictures::slot(bool stockEmpty) {
    return picture(stockEmpty ? "slot/stockEmpty" : "slot/open", CardBlank::kWidth,
                   CardBlank::kHeight,
                   [stockEmpty](engine::Painter& p) { paintSlot(p, stockEmpty); });
}

engine::PicturePtr UiPictures::cardGlow(bool red) {
    // The size must leave at least 28 units around the card on each side, the reach of the widest
    // layer in paintCardGlow. Being constexpr, both values can be used in the lambda without a
    // capture.
    constexpr float w = 180, h = 228;
    return picture(red ? "glow/red" : "glow/black", w, h,
                   [red](engine::Painter& p) { paintCardGlow(p, red, w, h); });
}

engine::PicturePtr UiPictures::softGlow(float size) {
    return picture("glow/soft/" + std::to_string(std::lround(size)), size, size,
                   [size](engine::Painter& p) {
                       const Point c{size / 2, size / 2};
                       p.circle(c, size / 2);
                       // The alpha drops quickly to 0.4 at 35 % of the radius and then slowly to 0
                       // at the rim, so the circle shows no edge.
                       p.fill(Paint::radial(c, size / 2,
                                            {{0.0f, ColorMath::hex(0xffffff, 0.85f)},
                                             {0.35f, ColorMath::hex(0xffffff, 0.4f)},
                                             {1.0f, ColorMath::hex(0xffffff, 0.0f)}}));
                   });
}

engine::PicturePtr UiPictures::spark(float size) {
    return picture("spark/" + std::to_string(std::lround(size)), size, size,
                   [size](engine::Painter& p) { paintSpark(p, size); });
}

engine::PicturePtr UiPictures::suitParticle(int suit, float size) {
    // The clamped suit is used for the key, the ink and the shape alike: suit 7 becomes 3 and
    // shares the diamond's key.
    const int s = std::clamp(suit, 0, 3);
    const engine::Color ink = s < 2 ? ColorMath::hex(0x20232b) : ColorMath::hex(0xd3202f);
    return picture("particle/" + std::to_string(s) + "/" + std::to_string(std::lround(size)), size,
                   size, [s, ink, size](engine::Painter& p) {
                       const Point c{size / 2, size / 2};
                       // The white stroke comes first and the symbol covers its inner half,
                       // together with any lines where the parts of a club or spade overlap. What
                       // remains is a rim of 0.04 of the size, which still fits: 0.4 + 0.04 is
                       // under one half.
                       SuitSymbol::addPath(p, s, c, size * 0.8f);
                       p.stroke(Paint::solid(ColorMath::hex(0xffffff, 0.9f)), size * 0.08f);
                       SuitSymbol::draw(p, s, c, size * 0.8f, Paint::solid(ink));
                   });
}

engine::PicturePtr UiPictures::selectionMark(float width, float height) {
    return picture("selection/" + sizeText(width, height), width, height,
                   [width, height](engine::Painter& p) {
                       // With an inset of 3 and a stroke of 5, the gold line covers 0.5 to 5.5
                       // units from the edge. The white line starts at 7.25, so a narrow gap stays
                       // between them.
                       p.roundedRect(3, 3, width - 6, height - 6, 14);
                       p.stroke(Paint::solid(ColorMath::hex(0xffd34d)), 5);
                       p.roundedRect(8, 8, width - 16, height - 16, 10);
                       p.stroke(Paint::solid(ColorMath::hex(0xffffff, 0.6f)), 1.5f);
                   });
}

engine::PicturePtr UiPictures::focusRing(float width, float height) {
    return picture("focus/" + sizeText(width, height), width, height,
                   [width, height](engine::Painter& p) {
                       // For small sizes the radius is half the inset shape's shorter side: a
                       // height of 40 leaves 28 inside, so 14 gives fully round ends.
                       const float radius = std::min(24.0f, std::min(width, height) / 2 - 6);
                       p.roundedRect(6, 6, width - 12, height - 12, radius);
                       p.stroke(Paint::solid(ColorMath::hex(0x061018, 0.75f)), 12);
                       // The bright line follows the same path as the dark one but is 5 units
                       // narrower, so 2.5 units of dark show on either side and keep the ring
                       // visible on light backgrounds.
                       p.roundedRect(6, 6, width - 12, height - 12, radius);
                       p.stroke(Paint::solid(ColorMath::hex(0x5ce1ff)), 7);
                   });
}

}  // namespace art
