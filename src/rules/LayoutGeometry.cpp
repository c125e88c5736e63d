#include "rules/LayoutGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "rules/LayoutCatalog.h"

namespace layouts {

namespace {

using engine::Vec2;

// Cards that cover a pair sit half a card to the side and half a card lower or higher;
// cards side by side in a row keep a thin gap.
constexpr float kColumn = 126.0f;
constexpr float kRow = 84.0f;

// The stock row: open pile nearer the middle, stock to its right, deeper stock cards
// peeking out to the upper right so the pile's height reads.
constexpr Vec2 kOpenPile{240.0f, -300.0f};
constexpr Vec2 kStockTop{420.0f, -300.0f};
constexpr Vec2 kStockFan{1.5f, 1.0f};
constexpr Vec2 kDeckPoint{0.0f, -300.0f};
// The band the layout cards are centred in, clear of the bars and of the stock row.
constexpr float kBandBottom = -190.0f;
constexpr float kBandTop = 400.0f;

using Cards = std::vector<Vec2>;  // entry p: layout position p, in the shape's own frame

Cards tripeaks() {
    Cards c(28);
    for (int j = 0; j < 10; ++j) c[18 + j] = {(j - 4.5f) * kColumn, 0};
    for (int j = 0; j < 9; ++j) c[9 + j] = {(j - 4.0f) * kColumn, kRow};
    for (int k = 0; k < 3; ++k) {
        c[3 + 2 * k] = {(3 * k - 3.5f) * kColumn, 2 * kRow};
        c[4 + 2 * k] = {(3 * k - 2.5f) * kColumn, 2 * kRow};
        c[k] = {(3 * k - 3.0f) * kColumn, 3 * kRow};
    }
    return c;
}

Cards pyramid() {
    Cards c(30);
    const int rowStart[] = {0, 4, 9, 15, 22};
    for (int r = 0; r < 5; ++r) {
        const int n = 4 + r;
        for (int j = 0; j < n; ++j)
            c[rowStart[r] + j] = {(j - (n - 1) / 2.0f) * kColumn, (4 - r) * kRow};
    }
    return c;
}

Cards twinPeaks() {
    Cards c(31);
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

// A swept-wing jet seen from above, nose (1) up: the wing row 9-16 with the deeper
// groups 3-8 and 0-2 ahead of it, the face-up row 19-23 behind it, and an engine block
// (four cards under 30 and under 31) at each side.
Cards airplane() {
    Cards c(32);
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

// Four flowers, each a six-petal rosette around its face-up card: the cards it covers
// peek out above and at the lower sides, the cards under those at the upper sides and
// below, and the heart lies hidden under the middle. Clear gaps part the flowers, and
// the middle two stand higher, so the four read as a bouquet rather than a band.
Cards flowers() {
    Cards c(32);
    const Vec2 petal[8] = {{0, -21},    {-79, 90},  {79, 90}, {0, -132},
                           {-79, -108}, {79, -108}, {0, 110}, {0, 0}};
    constexpr float spacing = 340.0f;  // between flower centres: some 60 units of felt apart
    constexpr float lift = 110.0f;     // of the middle two
    for (int k = 0; k < 4; ++k) {
        const Vec2 centre{(k - 1.5f) * spacing, (k == 1 || k == 2) ? lift : 0.0f};
        for (int d = 0; d < 8; ++d) c[8 * k + d] = centre + petal[d];
    }
    return c;
}

// Two sheets side by side under a row of the eight free cards. In a sheet each card lies
// over the left part of the one before it in its row, and each row starts a little to
// the right of the one above, so a card also lies over the next card of the row above.
// The sheets keep their tight steps when the figure is spread across a portrait screen:
// only the free row and the sheets' places move apart.
Cards gridlock(float spread) {
    Cards c(32);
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

void extend(LayoutGeometry::Bounds& b, Vec2 centre) {
    b.left = std::min(b.left, centre.x - kCardWidth / 2);
    b.right = std::max(b.right, centre.x + kCardWidth / 2);
    b.bottom = std::min(b.bottom, centre.y - kCardHeight / 2);
    b.top = std::max(b.top, centre.y + kCardHeight / 2);
}

// The span of a figure's widest row from card edge to card edge, in canvas units. In
// portrait the play area shows 1440 to 1690 units across, by the layout's match weight and
// the screen's shape (from 9:21 to 3:5); each span fills at least 85% of the widest of
// those screens, and still leaves felt at the sides of the narrowest and of a 3:2
// landscape screen (1620 units).
constexpr float kSpan[kLayoutCount] = {1475, 1352, 1367, 1467, 1367, 1337};

bool byX(const Vec2& a, const Vec2& b) {
    return a.x < b.x;
}
bool byY(const Vec2& a, const Vec2& b) {
    return a.y < b.y;
}

// How much wider the figure must be drawn for its cards to span `span`.
float spreadTo(const Cards& cards, float span) {
    const auto [minX, maxX] = std::minmax_element(cards.begin(), cards.end(), byX);
    return (span - kCardWidth) / (maxX->x - minX->x);
}

// Spreads the shape to its span, centres it in the layout band and adds the stock row.
LayoutGeometry place(const Cards& cards, float span) {
    const float spread = spreadTo(cards, span);
    const auto [minX, maxX] = std::minmax_element(cards.begin(), cards.end(), byX);
    const auto [minY, maxY] = std::minmax_element(cards.begin(), cards.end(), byY);
    const float middle = (minX->x + maxX->x) / 2;
    const float lift = (kBandBottom + kBandTop) / 2 - (minY->y + maxY->y) / 2;

    LayoutGeometry g{};
    const int n = static_cast<int>(cards.size());
    for (int p = 0; p < n; ++p) g.slots[p] = {(cards[p].x - middle) * spread, cards[p].y + lift};
    for (int p = n; p <= 50; ++p) g.slots[p] = kStockTop + kStockFan * static_cast<float>(50 - p);
    g.slots[kOpenPileSlot] = kOpenPile;
    g.deckPoint = kDeckPoint;

    g.bounds = {g.slots[0].x, g.slots[0].y, g.slots[0].x, g.slots[0].y};
    for (int p = 0; p < kSlotCount; ++p) {
        extend(g.bounds, g.slots[p]);
        if (p >= n) extend(g.bounds, {-g.slots[p].x, g.slots[p].y});
    }
    return g;
}

}  // namespace

const LayoutGeometry* layoutGeometry(int layoutNumber) {
    static const std::array<LayoutGeometry, kLayoutCount> all = {
        place(tripeaks(), kSpan[0]),
        place(flowers(), kSpan[1]),
        place(pyramid(), kSpan[2]),
        place(airplane(), kSpan[3]),
        place(twinPeaks(), kSpan[4]),
        // Spread through its own free row and sheets: place() then finds nothing to add.
        place(gridlock(spreadTo(gridlock(1), kSpan[5])), kSpan[5]),
    };
    if (layoutNumber < 0 || layoutNumber >= kLayoutCount) return nullptr;
    return &all[layoutNumber];
}

}  // namespace layouts
