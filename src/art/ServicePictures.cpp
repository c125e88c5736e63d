/*
 * Builds two kinds of picture on demand, a rating star and an advertising poster. Each public
 * method returns at once with a key, a size and a drawing function; the painting itself happens
 * when that function is run with a painter. Measures are fractions of the requested size, so the
 * artwork scales with it.
 */
#include "art/ServicePictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/BackPatterns.h"
#include "art/CardBlank.h"
#include "art/ColorMath.h"
#include "art/DrawnPicture.h"
#include "art/SuitSymbol.h"

namespace art {

namespace {

using engine::Paint;
using engine::Point;

const engine::Color kGold = ColorMath::hex(0xf4c34d);
const engine::Color kDeepGold = ColorMath::hex(0xb9791c);

// Rounds both sides to whole units, so 639.6 by 300.2 gives "640x300". Sizes that round alike get
// the same text.
std::string sizeText(float w, float h) {
    return std::to_string(static_cast<int>(std::lround(w))) + "x" +
           std::to_string(static_cast<int>(std::lround(h)));
}

void paintStar(engine::Painter& p, float size, bool filled) {
    // The centre sits a little below the middle: at size 100 the star's circle runs from 9 to 97
    // down the picture.
    const Point c{size / 2, size * 0.53f};
    const float r = size * 0.44f;
    BackPatterns::addStar(p, c, r);
    if (filled) {
        p.fill(Paint::linear({0, c.y - r}, {0, c.y + r},
                             {{0.0f, ColorMath::lighter(kGold, 0.35f)}, {1.0f, kDeepGold}}));
        // The fill and the outline each get a freshly laid star path.
        BackPatterns::addStar(p, c, r);
        p.stroke(Paint::solid(ColorMath::hex(0x7a4a0c)), size * 0.03f);
    } else {
        p.fill(Paint::solid(ColorMath::hex(0x0b1220, 0.55f)));
        BackPatterns::addStar(p, c, r);
        p.stroke(Paint::solid(ColorMath::withAlpha(kGold, 0.85f)), size * 0.035f);
    }
}

// One card of the poster's fan: the paper, a big suit in the middle and two corner pips.
void posterCard(engine::Painter& p, int suit) {
    CardBlank::paintPaper(p);
    CardBlank::paintEdge(p);
    // Suit indices 2 and 3 are hearts and diamonds, hence the red ink.
    const engine::Color ink = suit >= 2 ? ColorMath::hex(0xc8283c) : ColorMath::hex(0x1b1f2a);
    SuitSymbol::draw(p, suit, {CardBlank::kWidth / 2, CardBlank::kHeight / 2}, 70,
                     Paint::solid(ink));
    SuitSymbol::draw(p, suit, {20, 24}, 22, Paint::solid(ink));
    SuitSymbol::draw(p, suit, {CardBlank::kWidth - 20, CardBlank::kHeight - 24}, 22,
                     Paint::solid(ink), true);
}

// Paints back to front. Vertical positions follow `h`, while cards, stars and lettering are sized
// from `w`.
void paintPoster(engine::Painter& p, float w, float h) {
    const float r = std::min(w, h) * 0.05f;
    p.roundedRect(0, 0, w, h, r);
    p.fill(Paint::linear({0, 0}, {0, h},
                         {{0.0f, ColorMath::hex(0x1d2a6b)},
                          {0.55f, ColorMath::hex(0x3b1f5e)},
                          {1.0f, ColorMath::hex(0x120b24)}}));
    // The clip holds the glow inside the rounded panel: its radius of 0.55 w is wider than half
    // the poster.
    p.save();
    p.roundedRect(0, 0, w, h, r);
    p.clip();
    // A warm glow behind the fan and a scatter of stars above it, below the band at the top
    // that the screen's own label and close button take.
    const Point glow{w / 2, h * 0.4f};
    p.circle(glow, w * 0.55f);
    p.fill(Paint::radial(
        glow, w * 0.55f,
        {{0.0f, ColorMath::withAlpha(kGold, 0.45f)}, {1.0f, ColorMath::withAlpha(kGold, 0.0f)}}));
    // The fractional parts scatter the stars without random numbers, so each redraw matches. For i
    // = 2 they are 0.236 and 0.48, placing the star near 0.27 w and 0.25 h.
    for (int i = 0; i < 14; ++i) {
        const float x = w * (0.06f + 0.88f * std::fmod(0.618f * static_cast<float>(i), 1.0f));
        const float y = h * (0.17f + 0.16f * std::fmod(0.37f * static_cast<float>(i * i), 1.0f));
        BackPatterns::addStar(p, {x, y}, w * (0.008f + 0.004f * static_cast<float>(i % 3)));
    }
    // One fill colours all the stars gathered in the path by the loop.
    p.fill(Paint::solid(ColorMath::hex(0xfff3c4, 0.85f)));
    // Five cards fanned from a point below their middle.
    const float cardScale = w * 0.26f / CardBlank::kWidth;
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(w / 2, h * 0.55f);
        // Angles run from -30 to 30 degrees in steps of 15, leaving the third card upright.
        p.rotate(-30.0f + 15.0f * static_cast<float>(i));
        p.scale(cardScale, cardScale);
        // Puts the pivot 5% of a card's height below its bottom edge, so the cards spread at the
        // top.
        p.translate(-CardBlank::kWidth / 2, -CardBlank::kHeight * 1.05f);
        posterCard(p, (i + 2) % 4);
        p.restore();
    }
    p.restore();
    // The advertised game and its line; the screen's call to action goes below them.
    p.text("GOLDEN PEAKS", {w / 2, h * 0.66f}, w * 0.1f, Paint::solid(kGold),
           engine::TextAlign::Centre, true);
    p.text("A new solitaire from the house", {w / 2, h * 0.725f}, w * 0.05f,
           Paint::solid(ColorMath::hex(0xf3efe4)), engine::TextAlign::Centre);
    // Drawn after the restore so the clip can't trim the border, which stays 2 units thick on
    // posters up to 500 wide.
    p.roundedRect(0, 0, w, h, r);
    p.stroke(Paint::solid(ColorMath::withAlpha(kGold, 0.7f)), std::max(2.0f, w * 0.004f));
}

}  // namespace

engine::PicturePtr ServicePictures::ratingStar(bool filled, float size) {
    return drawnPicture(std::string("rating-star/") + (filled ? "filled/" : "empty/") +
                            std::to_string(static_cast<int>(std::lround(size))),
                        size, size,
                        [size, filled](engine::Painter& p) { paintStar(p, size, filled); });
}

// The sizes are captured by value because the drawing runs after this call has returned.
engine::PicturePtr ServicePictures::houseAdvert(float width, float height) {
    return drawnPicture("house-advert/" + sizeText(width, height), width, height,
                        [width, height](engine::Painter& p) { paintPoster(p, width, height); });
}

}  // namespace art
