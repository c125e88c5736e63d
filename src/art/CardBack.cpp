/*
 * Turns an index into a card-back picture by pairing a pattern with four colours from a fixed
 * table. `make` only describes the picture; the painting happens when its `draw` function is
 * called, which runs `paintBack`. That lays paper, ground, pattern, sheen and borders over one
 * another in that order.
 */
#include "art/CardBack.h"

#include <algorithm>
#include <array>
#include <memory>

#include "art/BackPatterns.h"
#include "art/CardBlank.h"
#include "art/ColorMath.h"

namespace art {

namespace {

// Colours are kept as plain hex numbers so that the table can be constexpr; `paintBack` converts
// them. A row's place in the table is its public index and part of its picture key, so reordering
// rows changes which back an index shows. If the array's size exceeded its rows, the extra entries
// would have a null pattern and crash when painted.
struct BackDesign {
    BackPatterns::Pattern pattern;
    std::uint32_t base, deep, line, accent;
};

// Index 0 is the default back; 11 to 13 are the celebration backs and are kept bright.
constexpr std::array<BackDesign, 16> kDesigns{{
    {BackPatterns::lattice, /* Royal Lattice */ 0x1d4f9c, 0x0c2556, 0x9cc1f5, 0xf1d27a},
    {BackPatterns::argyle, /* Crimson Argyle */ 0xb3202d, 0x6e0f19, 0xf28c8c, 0xffe3b0},
    {BackPatterns::dots, /* Garden Dots */ 0x1f7a4a, 0x0d4227, 0xa6e3bd, 0xf3e6a6},
    {BackPatterns::waves, /* Violet Waves */ 0x5b2e91, 0x2e1456, 0xc7a8ef, 0xffd27d},
    {BackPatterns::chevrons, /* Teal Chevrons */ 0x137c80, 0x0a4447, 0x8fe0dc, 0xffffff},
    {BackPatterns::sunburst, /* Amber Sunburst */ 0xd9861c, 0x8a4a08, 0xffe0a0, 0xfff4d6},
    {BackPatterns::honeycomb, /* Graphite Honeycomb */ 0x3b4250, 0x1b1f27, 0x9aa6ba, 0xe9c46a},
    {BackPatterns::tartan, /* Highland Tartan */ 0x7c1c2c, 0x3d0a14, 0x1f5a3a, 0xf2c14e},
    {BackPatterns::starfield, /* Night Sky */ 0x1b2a5c, 0x070d26, 0xbcd0ff, 0xffe08a},
    {BackPatterns::scales, /* Emerald Scales */ 0x12805f, 0x063d2d, 0xa9f0d6, 0xf6e7a1},
    {BackPatterns::frames, /* Slate Frames */ 0x4d6275, 0x23303c, 0xb7c8d8, 0xf0f4f8},
    {BackPatterns::confetti, /* Celebration Confetti */ 0xd1263f, 0x7c0c1f, 0xff9aa8, 0xffc93c},
    {BackPatterns::fireworks, /* Fireworks */ 0x182a6b, 0x050b2a, 0x9fb7ff, 0xffd34d},
    {BackPatterns::ribbonStar, /* Golden Star */ 0x7a2fb0, 0x3a0f63, 0xe3b8ff, 0xffcf40},
    {BackPatterns::rings, /* Rose Rings */ 0xc24f7a, 0x7a1f43, 0xffc2d6, 0xfff0f5},
    {BackPatterns::fans, /* Deco Fans */ 0x1c1c1f, 0x0c0c0e, 0xd8b25c, 0xe6c36e},
}};

constexpr float kBorder = 6.5f;  // white margin round the printed panel, units

void paintBack(engine::Painter& p, const BackDesign& d) {
    const BackInks inks{ColorMath::hex(d.base), ColorMath::hex(d.deep), ColorMath::hex(d.line),
                        ColorMath::hex(d.accent)};
    CardBlank::paintPaper(p);
    const Box panel{kBorder, kBorder, CardBlank::kWidth - 2 * kBorder,
                    CardBlank::kHeight - 2 * kBorder};
    const float radius = CardBlank::kRadius - kBorder * 0.55f;
    // The clip holds in the patterns, which draw past the panel. It is lifted before the borders
    // are stroked, as it would cut off the outer half of the line along the panel's edge.
    p.save();
    p.roundedRect(panel.x, panel.y, panel.w, panel.h, radius);
    p.clip();
    p.rect(panel.x, panel.y, panel.w, panel.h);
    // The ground has to come before the pattern, which leaves gaps for it to show through.
    p.fill(engine::Paint::radial(panel.at(0.5f, 0.45f), panel.h * 0.62f,
                                 {{0.0f, inks.base}, {1.0f, inks.deep}}));
    d.pattern(p, panel, inks);
    // A soft sheen from the top-left, as if the card were lacquered.
    p.rect(panel.x, panel.y, panel.w, panel.h);
    p.fill(engine::Paint::linear(
        panel.at(0, 0), panel.at(0.6f, 0.7f),
        {{0.0f, ColorMath::hex(0xffffff, 0.16f)}, {1.0f, ColorMath::hex(0xffffff, 0.0f)}}));
    p.restore();
    p.roundedRect(panel.x, panel.y, panel.w, panel.h, radius);
    p.stroke(engine::Paint::solid(ColorMath::withAlpha(inks.deep, 0.9f)), 1.2f);
    // The inner line is inset by 2.5 with a smaller corner radius, so that it follows the curve of
    // the outer one.
    p.roundedRect(panel.x + 2.5f, panel.y + 2.5f, panel.w - 5, panel.h - 5, radius - 1.5f);
    p.stroke(engine::Paint::solid(ColorMath::withAlpha(inks.accent, 0.7f)), 0.8f);
    CardBlank::paintEdge(p);
}

}  // namespace

int CardBack::count() {
    return static_cast<int>(kDesigns.size());
}

engine::PicturePtr CardBack::make(int index) {
    // Out-of-range numbers get the nearest design: -1 gives 0 and 99 gives 15. The key is built
    // from the clamped number, so both share the key of the back they show.
    const int i = std::clamp(index, 0, count() - 1);
    auto picture = std::make_shared<engine::Picture>();
    picture->key = "back/" + std::to_string(i);
    picture->width = CardBlank::kWidth;
    picture->height = CardBlank::kHeight;
    const BackDesign design = kDesigns[static_cast<std::size_t>(i)];
    // The design is captured by value, since `draw` runs after this call's locals are gone.
    picture->draw = [design](engine::Painter& p) { paintBack(p, design); };
    return picture;
}

}  // namespace art
