// Flowers: four flowers of eight (b = 0, 8, 16, 24), each with its face-up card b + 7
// on top and its heart b, under three cards, at the bottom.
#include "rules/LayoutCatalog.h"

namespace layouts {

namespace {

using engine::Vec2;

// Each flower is a six-petal rosette around its face-up card: the cards it covers peek
// out above and at the lower sides, the cards under those at the upper sides and below,
// and the heart lies hidden under the middle. Clear gaps part the flowers, and the middle
// two stand higher, so the four read as a bouquet rather than a band.
Figure figure() {
    Figure c(32);
    const Vec2 petal[8] = {{0, -21},    {-79, 90},  {79, 90}, {0, -132},
                           {-79, -108}, {79, -108}, {0, 110}, {0, 0}};
    constexpr float spacing = 340.0f;  // between flower centres: some 60 units of felt apart
    constexpr float lift = 110.0f;     // of the middle two
    for (int k = 0; k < 4; ++k) {
        const Vec2 centre{(k - 1.5f) * spacing, (k == 1 || k == 2) ? lift : 0.0f};
        for (int d = 0; d < 8; ++d) c[8 * k + d] = centre + petal[d];
    }
    return c;
}

}  // namespace

const LayoutData& flowersLayout() {
    static const LayoutData data{
        .number = 1,
        .name = "Flowers",
        // Entry p: the cards p covers, in the order clearing p examines them.
        .table = CoveringTable({
            // clang-format off
            {}, {0}, {0}, {0}, {3}, {3}, {2, 1}, {6, 5, 4},            // 0-7
            {}, {8}, {8}, {8}, {11}, {11}, {10, 9}, {14, 13, 12},      // 8-15
            {}, {16}, {16}, {16}, {19}, {19}, {18, 17}, {22, 21, 20},  // 16-23
            {}, {24}, {24}, {24}, {27}, {27}, {26, 25}, {30, 29, 28}   // 24-31
            // clang-format on
        }),
        // No separate face-up phase: the four tops turn in the open-pile step.
        .deal = DealParameters{.waitAfterEachCard = 0.05,
                               .waitAfterEachFaceUp = std::nullopt,
                               .switchesOffEffectSource2 = false,
                               .logsStockCards = true},
        .geometry = LayoutGeometry::place(figure(), 1352),
        .spinTurns = {2, 1, 1, 0, 1, 1, 0, 2, 2, 0, 1, 1, 0, 1, 1, 2,
                      2, 1, 0, 1, 1, 0, 1, 2, 2, 1, 1, 0, 1, 1, 0, 2},
        .portraitWeight = 0.2f,
    };
    return data;
}

}  // namespace layouts
