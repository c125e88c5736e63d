#include "art/AppIcon.h"

#include "art/ColorMath.h"
#include "art/DrawnPicture.h"
#include "art/SuitSymbol.h"

namespace art {

namespace {

using engine::Paint;
using engine::Painter;

// One card of the icon, centred on (x, y) and turned `degrees` clockwise, with its suit in
// the middle.
void card(Painter& p, float x, float y, float degrees, int suit, engine::Color ink) {
    constexpr float w = 78, h = 110;
    p.save();
    p.translate(x, y);
    p.rotate(degrees);
    // A soft shadow, then the card and its hairline.
    p.roundedRect(-w / 2 + 3, -h / 2 + 5, w, h, 11);
    p.fill(Paint::solid(ColorMath::hex(0x000000, 0.28f)));
    p.roundedRect(-w / 2, -h / 2, w, h, 11);
    p.fill(Paint::linear({0, -h / 2}, {0, h / 2},
                         {{0, ColorMath::hex(0xffffff)}, {1, ColorMath::hex(0xeeeae0)}}));
    p.roundedRect(-w / 2 + 1, -h / 2 + 1, w - 2, h - 2, 10);
    p.stroke(Paint::solid(ColorMath::hex(0x9a927e)), 2);
    SuitSymbol::draw(p, suit, {0, 2}, 46, Paint::solid(ink));
    p.restore();
}

// The three cards: two low peaks and the high one in front.
void peaks(Painter& p) {
    const engine::Color black = ColorMath::hex(0x1b1c22);
    const engine::Color red = ColorMath::hex(0xc8141e);
    card(p, 80, 146, -15, 0, black);
    card(p, 176, 146, 15, 3, red);
    card(p, 128, 116, 0, 2, red);
}

engine::Paint felt() {
    constexpr float s = AppIcon::kSize;
    return Paint::radial({s / 2, s * 0.42f}, s * 0.62f,
                         {{0, ColorMath::hex(0x3aa35f)}, {1, ColorMath::hex(0x17603a)}});
}

}  // namespace

engine::PicturePtr AppIcon::make() {
    return drawnPicture("icon/app", kSize, kSize, [](Painter& p) {
        constexpr float s = kSize;
        // The felt, with the gold rim of the game's panels.
        p.roundedRect(8, 8, s - 16, s - 16, 44);
        p.fill(felt());
        p.roundedRect(10, 10, s - 20, s - 20, 42);
        p.stroke(Paint::solid(ColorMath::hex(0xffd36b, 0.9f)), 5);
        peaks(p);
    });
}

engine::PicturePtr AppIcon::makeFullBleed() {
    return drawnPicture("icon/app-full-bleed", kSize, kSize, [](Painter& p) {
        constexpr float s = kSize;
        p.rect(0, 0, s, s);
        p.fill(felt());
        // A launcher may cut the square down to the circle of 80% of its width: the cards
        // keep inside it.
        p.save();
        p.translate(s / 2, s / 2);
        p.scale(0.8f, 0.8f);
        p.translate(-s / 2, -s / 2);
        peaks(p);
        p.restore();
    });
}

}  // namespace art
