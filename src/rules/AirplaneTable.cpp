// Airplane: a row of eight (9 to 16) over two deeper groups (3 to 8, then 0 to 2),
// covered by a face-up row of five (19 to 23) and by two blocks of four, each under
// one face-up card (30 and 31). Positions 10 and 15 have three coverers.
#include "rules/LayoutCatalog.h"

namespace layouts {

const LayoutData& airplaneLayout() {
    // Entry p: the cards p covers, in the order clearing p examines them.
    static const LayoutData data{
        3,
        "Airplane",
        // clang-format off
        CoveringTable({{}, {}, {},                                          // 0-2
                       {2}, {2}, {1}, {1}, {0}, {0},                        // 3-8
                       {}, {8}, {7}, {6}, {5}, {4}, {3}, {},                // 9-16
                       {9}, {10},                                           // 17-18
                       {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 14},    // 19-23
                       {15}, {16}, {9}, {10}, {15}, {16},                   // 24-29
                       {17, 18, 26, 27}, {24, 25, 28, 29}}),                // 30-31
        // clang-format on
        DealParameters{
            .waitAfterEachCard = 0.05, .switchesOffEffectSource2 = false, .logsStockCards = true},
    };
    return data;
}

}  // namespace layouts
