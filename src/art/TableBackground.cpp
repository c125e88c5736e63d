#include "art/TableBackground.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "art/ColorMath.h"

namespace art {

namespace {

struct Felt {
    std::uint32_t centre, rim;
};

constexpr std::array<Felt, 6> kFelts{{
    {0x2f8f55, 0x0c3a20},  // Casino Green
    {0x2d74b5, 0x0a2347},  // Ocean Blue
    {0xa83442, 0x3d0a13},  // Burgundy
    {0x6b45a6, 0x1e0d3b},  // Royal Purple
    {0x1f8b88, 0x062f31},  // Deep Teal
    {0x515b69, 0x14171c},  // Charcoal
}};

void paintFelt(engine::Painter& p, const Felt& felt, float w, float h) {
    const engine::Color centre = ColorMath::hex(felt.centre);
    const engine::Color rim = ColorMath::hex(felt.rim);
    const float reach = std::hypot(w, h) * 0.55f;
    p.save();
    p.rect(0, 0, w, h);
    p.clip();  // the weave's diagonals start and end off the cloth
    p.rect(0, 0, w, h);
    p.fill(engine::Paint::radial(
        {w * 0.5f, h * 0.42f}, reach,
        {{0.0f, ColorMath::lighter(centre, 0.08f)}, {0.45f, centre}, {1.0f, rim}}));

    // The weave: faint warp and weft threads read as cloth once scaled down. Axis-
    // aligned strips keep the rasteriser on its fast path for a full-screen picture.
    const float step = 4;
    for (float y = 0; y < h; y += step) p.rect(0, y, w, 1);
    p.fill(engine::Paint::solid(ColorMath::hex(0xffffff, 0.022f)));
    for (float x = 0; x < w; x += step) p.rect(x, 0, 1, h);
    p.fill(engine::Paint::solid(ColorMath::hex(0x000000, 0.03f)));

    // A thin inlaid border, like the edge of a card table.
    const float inset = std::min(w, h) * 0.035f;
    p.roundedRect(inset, inset, w - 2 * inset, h - 2 * inset, inset * 1.2f);
    p.stroke(engine::Paint::solid(ColorMath::hex(0xffffff, 0.07f)), 3);
    p.roundedRect(inset + 8, inset + 8, w - 2 * inset - 16, h - 2 * inset - 16, inset * 1.2f - 8);
    p.stroke(engine::Paint::solid(ColorMath::hex(0x000000, 0.1f)), 1.5f);

    // Vignette: darken the corners so the cards in the middle stand forward.
    p.rect(0, 0, w, h);
    p.fill(engine::Paint::radial({w * 0.5f, h * 0.5f}, std::hypot(w, h) * 0.5f,
                                 {{0.0f, ColorMath::hex(0x000000, 0.0f)},
                                  {0.6f, ColorMath::hex(0x000000, 0.0f)},
                                  {1.0f, ColorMath::hex(0x000000, 0.45f)}}));
    p.restore();
}

}  // namespace

int TableBackground::count() {
    return static_cast<int>(kFelts.size());
}

engine::PicturePtr TableBackground::make(int index, bool portrait) {
    const int i = std::clamp(index, 0, count() - 1);
    auto picture = std::make_shared<engine::Picture>();
    picture->key =
        std::string("background/") + (portrait ? "portrait/" : "landscape/") + std::to_string(i);
    picture->width = portrait ? 1080.0f : 1920.0f;
    picture->height = portrait ? 1920.0f : 1080.0f;
    const Felt felt = kFelts[static_cast<std::size_t>(i)];
    const float w = picture->width, h = picture->height;
    picture->draw = [felt, w, h](engine::Painter& p) { paintFelt(p, felt, w, h); };
    picture->opaque = true;
    return picture;
}

}  // namespace art
