// Pyramid: five rows of four to eight cards, the row of eight (22 to 29) face up.
#include "rules/LayoutCatalog.h"

namespace layouts {

const LayoutData& pyramidLayout() {
    // Entry p: the cards p covers, in the order clearing p examines them.
    static const LayoutData data{
        2,
        "Pyramid",
        // clang-format off
        CoveringTable({{}, {}, {}, {},                                              // 0-3
                       {0}, {0, 1}, {1, 2}, {2, 3}, {3},                            // 4-8
                       {4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8},                    // 9-14
                       {9}, {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14},  // 15-21
                       {15}, {15, 16}, {16, 17}, {17, 18}, {18, 19}, {19, 20},      // 22-27
                       {20, 21}, {21}}),                                            // 28-29
        // clang-format on
        DealParameters{.waitAfterEachCard = 0.05, .switchesOffEffectSource2 = false},
    };
    return data;
}

}  // namespace layouts
