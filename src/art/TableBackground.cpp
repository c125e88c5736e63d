#include "art/TableBackground.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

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

// The cloth's gradient reaches this far from the lamp's spot, in diagonals of the picture;
// the shade towards the corners (a vignette) is measured against half a diagonal.
constexpr float kReach = 0.55f;
constexpr float kShadeReach = 0.5f;

/// The shade at `s` half diagonals from the spot: none in the middle, then up to 45 % black
/// at the corners, so the cards in the middle stand forward.
float shadeAt(float s) {
    return 0.45f * std::clamp((s - 0.6f) / 0.4f, 0.0f, 1.0f);
}

/// The gradient's stops, `t` from the spot (0) to kReach (1): a soft highlight under the
/// lamp, the cloth's own colour, its darker rim, with the shade folded in. One gradient
/// costs half of a cloth gradient and a shade laid over it; the shade changes slope only
/// where it starts and ends, and the stops between follow its curve over the rim.
std::vector<engine::ColorStop> clothStops(const Felt& felt) {
    const engine::Color centre = ColorMath::hex(felt.centre);
    const engine::Color rim = ColorMath::hex(felt.rim);
    auto cloth = [&](float t) {
        return t < 0.45f ? ColorMath::mix(ColorMath::lighter(centre, 0.08f), centre, t / 0.45f)
                         : ColorMath::mix(centre, rim, (t - 0.45f) / 0.55f);
    };
    std::vector<engine::ColorStop> stops{{0.0f, cloth(0)}, {0.45f, centre}};
    for (float s = 0.6f; s < 1.05f; s += 0.1f) {
        const float t = s * kShadeReach / kReach;
        stops.push_back({t, ColorMath::darker(cloth(t), shadeAt(s))});
    }
    stops.push_back({1.0f, ColorMath::darker(rim, shadeAt(kReach / kShadeReach))});
    return stops;
}

void paintFelt(engine::Painter& p, const Felt& felt, float w, float h) {
    const engine::Point spot{w * 0.5f, h * 0.46f};
    const float reach = std::hypot(w, h) * kReach;
    p.save();
    p.rect(0, 0, w, h);
    p.clip();  // the weave's diagonals start and end off the cloth
    p.rect(0, 0, w, h);
    p.fill(engine::Paint::radial(spot, reach, clothStops(felt)));

    // The weave: faint warp and weft threads read as cloth once scaled down. Axis-
    // aligned strips keep the rasteriser on its fast path for a full-screen picture.
    const float step = 4;
    for (float y = 0; y < h; y += step) p.rect(0, y, w, 1);
    p.fill(engine::Paint::solid(ColorMath::hex(0xffffff, 0.022f)));
    for (float x = 0; x < w; x += step) p.rect(x, 0, 1, h);
    p.fill(engine::Paint::solid(ColorMath::hex(0x000000, 0.03f)));
    // No border: the cloth is cut to every screen's shape, so a border drawn on it would
    // run through the table and show through the bars instead of framing the screen.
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
