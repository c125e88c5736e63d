// Gridlock: two sheets of three rows of four (rows start at 4, 12, 20 and at 8, 16, 24)
// and eight free cards (0 to 3, 28 to 31) that cover nothing and lie face up.
#include "rules/LayoutCatalog.h"

namespace layouts {

namespace {

constexpr float kSpan = 1337;

// Two sheets side by side under a row of the eight free cards. In a sheet each card lies
// over the left part of the one before it in its row, and each row starts a little to
// the right of the one above, so a card also lies over the next card of the row above.
// The sheets keep their tight steps when the figure is spread across a landscape screen:
// only the free row and the sheets' places move apart. Portrait draws it unspread.
Figure figure(float spread) {
    Figure c(32);
    constexpr float step = 70.0f;   // along a row
    constexpr float shift = 20.0f;  // each row's start, to the right of the row above
    constexpr float sheetWidth = 3 * step + 2 * shift;
    const int sheetStart[] = {4, 8};
    for (int s = 0; s < 2; ++s) {
        const float left = (s == 0 ? -220.0f : 220.0f) * spread - sheetWidth / 2;
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col)
                c[sheetStart[s] + 8 * r + col] = {left + col * step + r * shift, -r * kRow};
    }
    const int freeCards[] = {0, 1, 2, 3, 28, 29, 30, 31};
    for (int i = 0; i < 8; ++i) c[freeCards[i]] = {(i - 3.5f) * kColumn * spread, 2 * kRow + 30.0f};
    return c;
}

}  // namespace

const LayoutData& gridlockLayout() {
    static const LayoutData data{
        .number = 5,
        .name = "Gridlock",
        // Entry p: the cards p covers, in the order clearing p examines them.
        .table = CoveringTable({
            // clang-format off
            {}, {}, {}, {},                                              // 0-3 free
            {}, {4}, {5}, {6}, {}, {8}, {9}, {10},                       // 4-11
            {5}, {12, 6}, {13, 7}, {14}, {9}, {10, 16}, {17, 11}, {18},  // 12-19
            {13}, {14, 20}, {15, 21}, {22},                              // 20-23
            {17}, {18, 24}, {25, 19}, {26},                              // 24-27
            {}, {}, {}, {}                                               // 28-31 free
            // clang-format on
        }),
        // 23 turns in the same step as 27; its button comes on with its flip.
        .deal = DealParameters{.turnsWithNext = 23},
        // Spread through its own free row and sheets: place() then finds nothing to add.
        .geometry = LayoutGeometry::place(figure(spreadTo(figure(1), kSpan)), kSpan, figure(1)),
        .spinTurns = {1, 2, 2, 1, 2, 1, 0, 1, 2, 1, 0, 1, 1, 0, 1, 0,
                      1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 2, 2, 1},
        .portraitWeight = 0.21f,
    };
    return data;
}

}  // namespace layouts
