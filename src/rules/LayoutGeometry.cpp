#include "rules/LayoutGeometry.h"

#include <algorithm>

namespace layouts {

namespace {

using engine::Vec2;

// The stock row: open pile nearer the middle, stock to its right, deeper stock cards
// peeking out to the upper right so the pile's height reads.
constexpr Vec2 kOpenPile{240.0f, -300.0f};
constexpr Vec2 kStockTop{420.0f, -300.0f};
constexpr Vec2 kStockFan{1.5f, 1.0f};
constexpr Vec2 kDeckPoint{0.0f, -300.0f};
// The band the layout cards are centred in, clear of the bars and of the stock row.
constexpr float kBandBottom = -190.0f;
constexpr float kBandTop = 400.0f;

void extend(LayoutGeometry::Bounds& b, Vec2 centre) {
    b.left = std::min(b.left, centre.x - kCardWidth / 2);
    b.right = std::max(b.right, centre.x + kCardWidth / 2);
    b.bottom = std::min(b.bottom, centre.y - kCardHeight / 2);
    b.top = std::max(b.top, centre.y + kCardHeight / 2);
}

bool byX(const Vec2& a, const Vec2& b) {
    return a.x < b.x;
}
bool byY(const Vec2& a, const Vec2& b) {
    return a.y < b.y;
}

}  // namespace

float spreadTo(const Figure& figure, float span) {
    const auto [minX, maxX] = std::minmax_element(figure.begin(), figure.end(), byX);
    return (span - kCardWidth) / (maxX->x - minX->x);
}

LayoutGeometry LayoutGeometry::place(const Figure& figure, float span) {
    const float spread = spreadTo(figure, span);
    const auto [minX, maxX] = std::minmax_element(figure.begin(), figure.end(), byX);
    const auto [minY, maxY] = std::minmax_element(figure.begin(), figure.end(), byY);
    const float middle = (minX->x + maxX->x) / 2;
    const float lift = (kBandBottom + kBandTop) / 2 - (minY->y + maxY->y) / 2;

    LayoutGeometry g{};
    const int n = static_cast<int>(figure.size());
    for (int p = 0; p < n; ++p) g.slots[p] = {(figure[p].x - middle) * spread, figure[p].y + lift};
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

}  // namespace layouts
