// Airplane: a row of eight (9 to 16) over two deeper groups (3 to 8, then 0 to 2),
// covered by a face-up row of five (19 to 23) and by two blocks of four, each under
// one face-up card (30 and 31). Positions 10 and 15 have three coverers.
#include <cmath>

#include "rules/LayoutCatalog.h"

namespace layouts {

namespace {

using engine::Vec2;

// A swept-wing jet seen from above, nose (1) up: the wing row 9-16 with the deeper
// groups 3-8 and 0-2 ahead of it, the face-up row 19-23 behind it, and an engine block
// (four cards under 30 and under 31) at each side.
Figure figure() {
    Figure c(32);
    constexpr float engine = 455.0f;  // engine centre; its inner cards still reach 10 and 15
    for (int j = 0; j < 6; ++j) c[10 + j] = {(j - 2.5f) * kColumn, 0};
    c[9] = {-engine - kColumn, 0};
    c[16] = {engine + kColumn, 0};
    for (int j = 0; j < 5; ++j) c[19 + j] = {(j - 2.0f) * kColumn, -kRow};
    for (int j = 0; j < 6; ++j) c[8 - j] = {(j - 2.5f) * kColumn, kRow};  // 8 leftmost
    c[0] = {-2 * kColumn, 2 * kRow};
    c[1] = {0, 2 * kRow};
    c[2] = {2 * kColumn, 2 * kRow};
    const float half = kColumn / 2;
    const int leftBlock[] = {17, 18, 26, 27};  // upper outer, upper inner, lower outer, lower inner
    const int rightBlock[] = {25, 24, 29, 28};  // same corners, seen from the right
    const Vec2 corner[] = {{-half, kRow}, {half, kRow}, {-half, -kRow}, {half, -kRow}};
    c[30] = {-engine, 0};
    c[31] = {engine, 0};
    for (int i = 0; i < 4; ++i) {
        c[leftBlock[i]] = c[30] + corner[i];
        c[rightBlock[i]] = c[31] + Vec2{-corner[i].x, corner[i].y};
    }
    // Sweep the wings back: the further out, the lower.
    constexpr float sweep = 0.22f;
    for (Vec2& p : c) p.y -= sweep * std::abs(p.x);
    return c;
}

}  // namespace

const LayoutData& airplaneLayout() {
    static const LayoutData data{
        .number = 3,
        .name = "Airplane",
        // Entry p: the cards p covers, in the order clearing p examines them.
        .table = CoveringTable({
            // clang-format off
            {}, {}, {},                                        // 0-2
            {2}, {2}, {1}, {1}, {0}, {0},                      // 3-8
            {}, {8}, {7}, {6}, {5}, {4}, {3}, {},              // 9-16
            {9}, {10},                                         // 17-18
            {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 14},  // 19-23
            {15}, {16}, {9}, {10}, {15}, {16},                 // 24-29
            {17, 18, 26, 27}, {24, 25, 28, 29}                 // 30-31
            // clang-format on
        }),
        .deal = DealParameters{.waitAfterEachCard = 0.05,
                               .switchesOffEffectSource2 = false,
                               .logsStockCards = true},
        .geometry = LayoutGeometry::place(figure(), 1467),
        .spinTurns = {2, 2, 2, 1, 0, 1, 1, 0, 1, 2, 1, 0, 1, 1, 0, 1,
                      2, 1, 0, 1, 2, 1, 2, 1, 0, 1, 1, 0, 1, 1, 2, 2},
        .portraitWeight = 0.125f,
    };
    return data;
}

}  // namespace layouts
