// Tripeaks: three peaks (0, 1, 2) over a row of six, a row of nine and a face-up
// bottom row of ten (18 to 27).
#include "rules/LayoutCatalog.h"

namespace layouts {

namespace {

Figure figure() {
    Figure c(28);
    for (int j = 0; j < 10; ++j) c[18 + j] = {(j - 4.5f) * kColumn, 0};
    for (int j = 0; j < 9; ++j) c[9 + j] = {(j - 4.0f) * kColumn, kRow};
    for (int k = 0; k < 3; ++k) {
        c[3 + 2 * k] = {(3 * k - 3.5f) * kColumn, 2 * kRow};
        c[4 + 2 * k] = {(3 * k - 2.5f) * kColumn, 2 * kRow};
        c[k] = {(3 * k - 3.0f) * kColumn, 3 * kRow};
    }
    return c;
}

}  // namespace

const LayoutData& tripeaksLayout() {
    static const LayoutData data{
        .number = 0,
        .name = "Tripeaks",
        // Entry p: the cards p covers, in the order clearing p examines them.
        .table = CoveringTable({
            // clang-format off
            {}, {}, {}, {0}, {0}, {1}, {1}, {2}, {2},              // 0-8
            {3}, {3, 4}, {4}, {5}, {5, 6}, {6}, {7}, {7, 8}, {8},  // 9-17
            {9}, {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14},  // 18-23
            {14, 15}, {15, 16}, {16, 17}, {17}                     // 24-27
            // clang-format on
        }),
        .deal = DealParameters{},
        .geometry = LayoutGeometry::place(figure(), 1475),
        .spinTurns = {2, 2, 2, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0,
                      1, 0, 1, 0, 1, 0, 1, 2, 1, 1, 2, 1, 0, 1},
        .portraitWeight = 0.12f,
    };
    return data;
}

}  // namespace layouts
