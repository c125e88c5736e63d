// Tripeaks: three peaks (0, 1, 2) over a row of six, a row of nine and a face-up
// bottom row of ten (18 to 27).
#include "rules/LayoutCatalog.h"

namespace layouts {

const LayoutData& tripeaksLayout() {
    // Entry p: the cards p covers, in the order clearing p examines them.
    static const LayoutData data{
        0,
        "Tripeaks",
        // clang-format off
        CoveringTable({{}, {}, {}, {0}, {0}, {1}, {1}, {2}, {2},                    // 0-8
                       {3}, {3, 4}, {4}, {5}, {5, 6}, {6}, {7}, {7, 8}, {8},        // 9-17
                       {9}, {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14},        // 18-23
                       {14, 15}, {15, 16}, {16, 17}, {17}}),                        // 24-27
        // clang-format on
        DealParameters{},
    };
    return data;
}

}  // namespace layouts
