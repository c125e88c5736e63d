#include "rules/LayoutGeometry.h"

#include <algorithm>

namespace layouts {

namespace {

using engine::Vec2;

// The stock row: open pile nearer the middle, stock to its right, deeper stock cards
// peeking out to the upper right so the pile's height reads.
constexpr Vec2 kOpenPile{240.0f, -300.0f};
constexpr Vec2 kStock{420.0f, -300.0f};  // its top card
constexpr Vec2 kStockFan{1.5f, 1.0f};
constexpr Vec2 kDeckPoint{0.0f, -300.0f};
// The band the layout cards are centred in, clear of the bars and of the stock row.
constexpr float kBandBottom = -190.0f;
constexpr float kBandTop = 400.0f;
// Portrait: the stock row a little closer together, so that it is no wider than the
// narrowest figure (the Pyramid's and the Gridlock's eight cards) on either hand.
constexpr Vec2 kPortraitOpenPile{195.0f, 0.0f};
constexpr Vec2 kPortraitStock{375.0f, 0.0f};

using Bounds = LayoutGeometry::Bounds;

constexpr Bounds kEmpty{1e9f, 1e9f, -1e9f, -1e9f};

void extend(Bounds& b, Vec2 centre) {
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

// The stock and the open pile after the `n` layout cards, stock top at `stockTop`.
void layStockRow(LayoutGeometry::Slots& slots, int n, Vec2 openPile, Vec2 stockTop) {
    for (int p = n; p <= kStockTop; ++p)
        slots[p] = stockTop + kStockFan * static_cast<float>(kStockTop - p);
    slots[kOpenPileSlot] = openPile;
}

// Every card of the slots from `first` to `last`, with the mirror images of those from
// `mirroredFrom` on.
Bounds boundsOf(const LayoutGeometry::Slots& slots, int first, int last, int mirroredFrom) {
    Bounds b = kEmpty;
    for (int p = first; p <= last; ++p) {
        extend(b, slots[p]);
        if (p >= mirroredFrom) extend(b, {-slots[p].x, slots[p].y});
    }
    return b;
}

}  // namespace

float spreadTo(const Figure& figure, float span) {
    const auto [minX, maxX] = std::minmax_element(figure.begin(), figure.end(), byX);
    return (span - kCardWidth) / (maxX->x - minX->x);
}

LayoutGeometry LayoutGeometry::place(const Figure& figure, float span, const Figure& upright) {
    LayoutGeometry g{};
    const int n = static_cast<int>(figure.size());
    g.layoutCards = n;

    const float spread = spreadTo(figure, span);
    const auto [minX, maxX] = std::minmax_element(figure.begin(), figure.end(), byX);
    const auto [minY, maxY] = std::minmax_element(figure.begin(), figure.end(), byY);
    const float middle = (minX->x + maxX->x) / 2;
    const float lift = (kBandBottom + kBandTop) / 2 - (minY->y + maxY->y) / 2;
    for (int p = 0; p < n; ++p) g.slots[p] = {(figure[p].x - middle) * spread, figure[p].y + lift};
    layStockRow(g.slots, n, kOpenPile, kStock);
    g.deckPoint = kDeckPoint;
    g.bounds = boundsOf(g.slots, 0, kSlotCount - 1, n);

    const auto [upLeft, upRight] = std::minmax_element(upright.begin(), upright.end(), byX);
    const float upMiddle = (upLeft->x + upRight->x) / 2;
    const float top = std::max_element(upright.begin(), upright.end(), byY)->y + kCardHeight / 2;
    for (int p = 0; p < n; ++p) g.portraitSlots[p] = {upright[p].x - upMiddle, upright[p].y - top};
    layStockRow(g.portraitSlots, n, kPortraitOpenPile, kPortraitStock);
    g.portraitFigureBounds = boundsOf(g.portraitSlots, 0, n - 1, n);
    g.portraitPileBounds = boundsOf(g.portraitSlots, n, kSlotCount - 1, n);
    return g;
}

LayoutGeometry::Slots LayoutGeometry::slotsFor(const Arrangement& arrangement,
                                               bool leftHanded) const {
    Slots placed = arrangement.portrait ? portraitSlots : slots;
    for (int p = layoutCards; p < kSlotCount; ++p) {
        if (arrangement.portrait) placed[p].y += arrangement.pileY;
        if (leftHanded) placed[p].x = -placed[p].x;
    }
    return placed;
}

LayoutGeometry::Bounds LayoutGeometry::boundsFor(const Arrangement& arrangement) const {
    if (!arrangement.portrait) return bounds;
    const Bounds& f = portraitFigureBounds;
    const Bounds& p = portraitPileBounds;
    return {std::min(f.left, p.left), std::min(f.bottom, p.bottom + arrangement.pileY),
            std::max(f.right, p.right), std::max(f.top, p.top + arrangement.pileY)};
}

engine::Vec2 LayoutGeometry::deckPointFor(const Arrangement& arrangement) const {
    return arrangement.portrait ? Vec2{0, arrangement.pileY} : deckPoint;
}

}  // namespace layouts
