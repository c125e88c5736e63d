/*
 * Builds the pictures for layout names and for choosing layouts. Each public method pairs a key
 * and a size with a callback that calls one of the paint functions, so the drawing is done when
 * the callback runs and not when the picture is made. The callbacks hold their own copies of the
 * arguments for that reason. The paint functions derive nearly all measures from the width and
 * height they are given, and they paint from back to front, so the order of their steps matters.
 */
#include "art/LayoutPictures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "art/ColorMath.h"
#include "art/DrawnPicture.h"
#include "art/SuitSymbol.h"

namespace art {

namespace {

using engine::Paint;
using engine::Point;

// A function pointer under a shorter name. Calls through a pointer can't use default arguments, so
// each call here spells out key, width, height and callback.
constexpr auto picture = drawnPicture;

// Rounds to the nearest whole number before printing, so 47.6 becomes "48" and the key has no
// decimals.
std::string sizeKey(float size) {
    return std::to_string(static_cast<int>(std::lround(size)));
}

// A deep blue ribbon, so that it reads on every felt and does not look like the red
// table-cleared banner; its notched ends fold behind the plate.
void paintNamePlate(engine::Painter& p, const std::string& name, float w, float h) {
    const engine::Color blue = ColorMath::hex(0x1d3f7a);
    const engine::Color gold = ColorMath::hex(0xf1cf6e);
    // At 820 x 180 the tail is 111.6 wide and the plate runs from y 21.6 to 147.6. The rest of the
    // drawing hangs on these three values.
    const float tail = h * 0.62f, top = h * 0.12f, ph = h * 0.7f;
    for (int side : {0, 1}) {
        const float sx = side == 0 ? 0 : w;
        const float dir = side == 0 ? 1 : -1;
        // One outline serves both ends: `dir` mirrors it about the picture's edge. The inner side
        // lies 1.25 tails in, which is 139.5 units, while the plate starts at 111.6, so the plate
        // painted later hides the join. The last point, 0.42 of a tail in, cuts the notch.
        p.moveTo({sx, top + h * 0.18f});
        p.lineTo({sx + dir * tail * 1.25f, top + h * 0.18f});
        p.lineTo({sx + dir * tail * 1.25f, h - 4});
        p.lineTo({sx, h - 4});
        p.lineTo({sx + dir * tail * 0.42f, top + h * 0.5f});
        p.closePath();
        p.fill(Paint::solid(ColorMath::darker(blue, 0.35f)));
    }
    const float px = tail, pw = w - 2 * tail;
    // A soft shadow under the plate lifts it off the cards.
    p.roundedRect(px - 2, top + 6, pw + 4, ph + 4, ph * 0.24f);
    p.fill(Paint::solid(ColorMath::hex(0x000000, 0.25f)));
    p.roundedRect(px, top, pw, ph, ph * 0.22f);
    p.fill(Paint::linear({0, top}, {0, top + ph},
                         {{0.0f, ColorMath::lighter(blue, 0.22f)},
                          {0.55f, blue},
                          {1.0f, ColorMath::darker(blue, 0.25f)}}));
    p.roundedRect(px, top, pw, ph, ph * 0.22f);
    p.stroke(Paint::solid(gold), 3.5f);
    p.roundedRect(px + 8, top + 8, pw - 16, ph - 16, ph * 0.17f);
    p.stroke(Paint::solid(ColorMath::withAlpha(gold, 0.5f)), 1.4f);
    p.roundedRect(px + 5, top + 5, pw - 10, ph * 0.42f, ph * 0.17f);
    // The gloss fades to nothing at 0.45 of the plate's height, just short of the rectangle's
    // lower edge, so it ends without a visible line.
    p.fill(Paint::linear(
        {0, top}, {0, top + ph * 0.45f},
        {{0.0f, ColorMath::hex(0xffffff, 0.2f)}, {1.0f, ColorMath::hex(0xffffff, 0.0f)}}));
    // A spade and a heart either side of the name.
    const float pipY = top + ph / 2, pip = ph * 0.34f;
    SuitSymbol::draw(p, 0, {px + ph * 0.5f, pipY}, pip, Paint::solid(gold));
    SuitSymbol::draw(p, 2, {px + pw - ph * 0.5f, pipY}, pip, Paint::solid(gold));
    const float fontSize = ph * 0.56f;
    // Text is placed by its baseline, so the baseline goes 0.36 of the font size below the plate's
    // middle to make the letters look centred. At height 180 that is 84.6 + 25.4 = 110.
    const Point baseline{w / 2, top + ph / 2 + fontSize * 0.36f};
    p.text(name, {baseline.x, baseline.y + 3}, fontSize,
           Paint::solid(ColorMath::hex(0x000000, 0.4f)), engine::TextAlign::Centre, true);
    p.text(name, baseline, fontSize, Paint::solid(gold), engine::TextAlign::Centre, true);
}

void paintCheckBox(engine::Painter& p, float s) {
    // The inset leaves room for the border, which is stroked half outside the rectangle: at size
    // 100 the edge lies at 6 and the stroke covers 3.5 to 8.5.
    const float m = s * 0.06f, r = s * 0.2f;
    p.roundedRect(m, m, s - 2 * m, s - 2 * m, r);
    p.fill(Paint::linear({0, 0}, {0, s},
                         {{0.0f, ColorMath::hex(0x0e1626)}, {1.0f, ColorMath::hex(0x1b2740)}}));
    p.roundedRect(m, m, s - 2 * m, s - 2 * m, r);
    p.stroke(Paint::solid(ColorMath::hex(0xe2bf68, 0.9f)), s * 0.05f);
}

void paintTick(engine::Painter& p, float s) {
    auto mark = [&p, s](float dy, const engine::Color& c, float width) {
        p.moveTo({s * 0.2f, s * 0.52f + dy});
        p.lineTo({s * 0.42f, s * 0.74f + dy});
        p.lineTo({s * 0.84f, s * 0.22f + dy});
        p.stroke(Paint::solid(c), width);
    };
    // The dark mark goes first, lower and slightly wider, so that a rim of it stays visible around
    // the green one.
    mark(s * 0.04f, ColorMath::hex(0x000000, 0.35f), s * 0.16f);
    mark(0, ColorMath::hex(0x58d37e), s * 0.14f);
}

void paintPlan(engine::Painter& p, const std::vector<engine::Vec2>& cards, engine::Vec2 cardSize,
               float w, float h) {
    // Without a card the bounds below would keep their extreme starting values and the scale would
    // mean nothing.
    if (cards.empty()) return;
    float left = std::numeric_limits<float>::max(), right = -left, bottom = left, top = -left;
    for (const engine::Vec2& c : cards) {
        left = std::min(left, c.x - cardSize.x / 2);
        right = std::max(right, c.x + cardSize.x / 2);
        bottom = std::min(bottom, c.y - cardSize.y / 2);
        top = std::max(top, c.y + cardSize.y / 2);
    }
    // The tighter direction sets one scale for both, so cards keep their shape, with 2 units left
    // free on each side. Two 1 x 1.4 cards centred at x 0 and 2 in a 64 x 44 picture give min(60 /
    // 3, 40 / 1.4) = 20, offsets 2 and 8, and left edges at 2 and 42. `cardSize` must be positive,
    // since it keeps both divisors above zero even for a single card.
    const float k = std::min((w - 4) / (right - left), (h - 4) / (top - bottom));
    const float ox = (w - (right - left) * k) / 2, oy = (h - (top - bottom) * k) / 2;
    const float cw = cardSize.x * k, ch = cardSize.y * k;
    // Cards later in the list lie on top, as on the table.
    for (const engine::Vec2& c : cards) {
        const float x = ox + (c.x - left) * k - cw / 2;
        // Picture y grows downwards and card y upwards, so the distance is measured from the top
        // bound.
        const float y = oy + (top - c.y) * k - ch / 2;
        p.roundedRect(x, y, cw, ch, cw * 0.14f);
        p.fill(Paint::solid(ColorMath::hex(0xf4efe2)));
        p.roundedRect(x, y, cw, ch, cw * 0.14f);
        // Cards less than 10 units wide get the minimum line of 0.8, so that neighbours stay
        // distinguishable in a small plan.
        p.stroke(Paint::solid(ColorMath::hex(0x2b4a7a)), std::max(0.8f, cw * 0.08f));
    }
}

}  // namespace

engine::PicturePtr LayoutPictures::namePlate(const std::string& name) {
    return picture("layoutName/" + name, kNameWidth, kNameHeight, [name](engine::Painter& p) {
        paintNamePlate(p, name, kNameWidth, kNameHeight);
    });
}

engine::PicturePtr LayoutPictures::checkBox(float size) {
    return picture("layoutPicker/box/" + sizeKey(size), size, size,
                   [size](engine::Painter& p) { paintCheckBox(p, size); });
}

engine::PicturePtr LayoutPictures::tick(float size) {
    return picture("layoutPicker/tick/" + sizeKey(size), size, size,
                   [size](engine::Painter& p) { paintTick(p, size); });
}

engine::PicturePtr LayoutPictures::plan(const std::string& name,
                                        const std::vector<engine::Vec2>& cards,
                                        engine::Vec2 cardSize, float width, float height) {
    // The key is made from the name alone; the cards and sizes don't enter it. The card list is
    // copied into the callback, so the caller's vector may go away.
    return picture("layoutPlan/" + name, width, height,
                   [cards, cardSize, width, height](engine::Painter& p) {
                       paintPlan(p, cards, cardSize, width, height);
                   });
}

}  // namespace art
