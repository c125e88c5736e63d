// Gridlock: two sheets of three rows of four (rows start at 4, 12, 20 and at 8, 16, 24)
// and eight free cards (0 to 3, 28 to 31) that cover nothing and lie face up.
#include "rules/LayoutCatalog.h"

namespace layouts {

const LayoutData& gridlockLayout() {
    // Entry p: the cards p covers, in the order clearing p examines them.
    static const LayoutData data{
        5,
        "Gridlock",
        // clang-format off
        CoveringTable({{}, {}, {}, {},                                              // 0-3 free
                       {}, {4}, {5}, {6}, {}, {8}, {9}, {10},                       // 4-11
                       {5}, {12, 6}, {13, 7}, {14}, {9}, {10, 16}, {17, 11}, {18},  // 12-19
                       {13}, {14, 20}, {15, 21}, {22},                              // 20-23
                       {17}, {18, 24}, {25, 19}, {26},                              // 24-27
                       {}, {}, {}, {}}),                                            // 28-31 free
        // clang-format on
        // 23 turns in the same step as 27; its button comes on with its flip.
        DealParameters{.turnsWithNext = 23},
    };
    return data;
}

}  // namespace layouts
