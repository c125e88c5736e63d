// Pyramid: five rows of four to eight cards, the row of eight (22 to 29) face up.
#include "rules/LayoutCatalog.h"

namespace layouts {

namespace {

Figure figure() {
    Figure c(30);
    const int rowStart[] = {0, 4, 9, 15, 22};
    for (int r = 0; r < 5; ++r) {
        const int n = 4 + r;
        for (int j = 0; j < n; ++j)
            c[rowStart[r] + j] = {(j - (n - 1) / 2.0f) * kColumn, (4 - r) * kRow};
    }
    return c;
}

}  // namespace

const LayoutData& pyramidLayout() {
    static const LayoutData data{
        .number = 2,
        .name = "Pyramid",
        // Entry p: the cards p covers, in the order clearing p examines them.
        .table = CoveringTable({
            // clang-format off
            {}, {}, {}, {},                                              // 0-3
            {0}, {0, 1}, {1, 2}, {2, 3}, {3},                            // 4-8
            {4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8},                    // 9-14
            {9}, {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14},  // 15-21
            {15}, {15, 16}, {16, 17}, {17, 18}, {18, 19}, {19, 20},      // 22-27
            {20, 21}, {21}                                               // 28-29
            // clang-format on
        }),
        .deal = DealParameters{.waitAfterEachCard = 0.05, .switchesOffEffectSource2 = false},
        .geometry = LayoutGeometry::place(figure(), 1367),
        .spinTurns = {2, 2, 2, 2, 1, 0, 1, 0, 1, 0, 1, 2, 2, 1, 0,
                      1, 0, 1, 0, 1, 0, 1, 1, 2, 0, 1, 1, 0, 2, 1},
        .portraitWeight = 0.19f,
    };
    return data;
}

}  // namespace layouts
