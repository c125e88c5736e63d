// Twin Peaks: two chains of five (22 down to 0, 30 down to 18) and two peaks (4 and 5)
// on a shared face-up bottom row of seven (23 to 29).
#include "rules/LayoutCatalog.h"

namespace layouts {

const LayoutData& twinPeaksLayout() {
    // Entry p: the cards p covers, in the order clearing p examines them.
    static const LayoutData data{
        4,
        "Twinpeaks",
        // clang-format off
        CoveringTable({{}, {0}, {1}, {2},                                   // 0-3 first chain
                       {}, {}, {4}, {5}, {6}, {6}, {7}, {7},                // 4-11
                       {8}, {8, 9}, {9}, {10}, {11, 10}, {11},              // 12-17
                       {}, {18}, {19}, {20},                                // 18-21 second chain
                       {3}, {12}, {13, 12}, {14, 13}, {15, 14}, {16, 15},   // 22-27
                       {17, 16}, {17}, {21}}),                              // 28-30
        // clang-format on
        DealParameters{},
    };
    return data;
}

}  // namespace layouts
