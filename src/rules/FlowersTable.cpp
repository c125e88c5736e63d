// Flowers: four flowers of eight (b = 0, 8, 16, 24), each with its face-up card b + 7
// on top and its heart b, under three cards, at the bottom.
#include "rules/LayoutCatalog.h"

namespace layouts {

const LayoutData& flowersLayout() {
    // Entry p: the cards p covers, in the order clearing p examines them.
    static const LayoutData data{
        1,
        "Flowers",
        // clang-format off
        CoveringTable({{}, {0}, {0}, {0}, {3}, {3}, {2, 1}, {6, 5, 4},              // 0-7
                       {}, {8}, {8}, {8}, {11}, {11}, {10, 9}, {14, 13, 12},        // 8-15
                       {}, {16}, {16}, {16}, {19}, {19}, {18, 17}, {22, 21, 20},    // 16-23
                       {}, {24}, {24}, {24}, {27}, {27}, {26, 25}, {30, 29, 28}}),  // 24-31
        // clang-format on
        // No separate face-up phase: the four tops turn in the open-pile step.
        DealParameters{.waitAfterEachCard = 0.05,
                       .waitAfterEachFaceUp = std::nullopt,
                       .switchesOffEffectSource2 = false,
                       .logsStockCards = true},
    };
    return data;
}

}  // namespace layouts
