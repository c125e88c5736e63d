// Twin Peaks: two chains of five (22 down to 0, 30 down to 18) and two peaks (4 and 5)
// on a shared face-up bottom row of seven (23 to 29).
#include "rules/LayoutCatalog.h"

namespace layouts {

namespace {

Figure figure() {
    Figure c(31);
    for (int j = 0; j < 7; ++j) c[23 + j] = {(j - 3.0f) * kColumn, 0};
    for (int j = 0; j < 6; ++j) c[12 + j] = {(j - 2.5f) * kColumn, kRow};
    c[8] = {-2 * kColumn, 2 * kRow};
    c[9] = {-kColumn, 2 * kRow};
    c[10] = {kColumn, 2 * kRow};
    c[11] = {2 * kColumn, 2 * kRow};
    c[6] = {-1.5f * kColumn, 3 * kRow};
    c[7] = {1.5f * kColumn, 3 * kRow};
    c[4] = {-1.5f * kColumn, 4 * kRow};
    c[5] = {1.5f * kColumn, 4 * kRow};
    // The chains stand on either side, face-up card at the foot.
    const int leftChain[] = {22, 3, 2, 1, 0};
    const int rightChain[] = {30, 21, 20, 19, 18};
    for (int i = 0; i < 5; ++i) {
        c[leftChain[i]] = {-4.5f * kColumn, i * kRow};
        c[rightChain[i]] = {4.5f * kColumn, i * kRow};
    }
    return c;
}

}  // namespace

const LayoutData& twinPeaksLayout() {
    static const LayoutData data{
        .number = 4,
        .name = "Twinpeaks",
        // Entry p: the cards p covers, in the order clearing p examines them.
        .table = CoveringTable({
            // clang-format off
            {}, {0}, {1}, {2},                                  // 0-3 first chain
            {}, {}, {4}, {5}, {6}, {6}, {7}, {7},               // 4-11
            {8}, {8, 9}, {9}, {10}, {11, 10}, {11},             // 12-17
            {}, {18}, {19}, {20},                               // 18-21 second chain
            {3}, {12}, {13, 12}, {14, 13}, {15, 14}, {16, 15},  // 22-27
            {17, 16}, {17}, {21}                                // 28-30
            // clang-format on
        }),
        .deal = DealParameters{},
        .geometry = LayoutGeometry::place(figure(), 1367),
        .spinTurns = {2, 1, 0, 1, 2, 2, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1,
                      0, 1, 2, 1, 0, 1, 1, 1, 2, 0, 1, 0, 2, 1, 1},
        .portraitWeight = 0.19f,
    };
    return data;
}

}  // namespace layouts
