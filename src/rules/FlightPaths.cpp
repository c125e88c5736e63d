#include "rules/FlightPaths.h"

#include <algorithm>

#include "rules/LayoutData.h"

namespace layouts {

namespace {

using engine::Vec2;

// How far along the straight line the arc peaks, and how far it bows out, as fractions
// of the flight's length: enough to read as a toss, not so much that it leaves the table.
constexpr float kPeakAlong = 0.45f;
constexpr float kBow = 0.22f;

std::vector<Vec2> arc(Vec2 from, Vec2 to, bool leftHanded, const LayoutGeometry::Bounds& table) {
    const Vec2 along = to - from;
    // Bow to the left of the direction of flight (right-handed), so a card falling towards
    // the pile first rises on the far side; the left-handed paths bow the mirrored way.
    const Vec2 side = leftHanded ? Vec2{along.y, -along.x} : Vec2{-along.y, along.x};
    const Vec2 middle = from + along * kPeakAlong;
    // A long fall (a tall portrait table) may bow out past the table's side: it bows the
    // other way instead, and in any case its peak keeps a card's width inside the table
    // (the curve swings a little wider than its peak).
    const float lowest = table.left + kCardWidth, highest = table.right - kCardWidth;
    Vec2 peak = middle + side * kBow;
    if (peak.x < lowest || peak.x > highest) peak = middle - side * kBow;
    peak.x = std::clamp(peak.x, lowest, highest);
    // The outer points continue the arc past its ends, so the card leaves its slot heading
    // for the peak and arrives at the pile coming from it.
    return {from * 2.0f - peak, from, peak, to, to * 2.0f - peak};
}

}  // namespace

std::vector<Vec2> flightPath(const LayoutData& layout, const Arrangement& arrangement,
                             int position, bool leftHanded) {
    if (!layout.table.isLayoutPosition(position)) return {};
    const LayoutGeometry::Slots slots = layout.geometry.slotsFor(arrangement, leftHanded);
    return arc(slots[position], slots[kOpenPileSlot], leftHanded,
               layout.geometry.boundsFor(arrangement));
}

std::vector<std::vector<Vec2>> flightPaths(const LayoutData& layout,
                                           const Arrangement& arrangement, bool leftHanded) {
    const LayoutGeometry::Slots slots = layout.geometry.slotsFor(arrangement, leftHanded);
    const LayoutGeometry::Bounds table = layout.geometry.boundsFor(arrangement);
    std::vector<std::vector<Vec2>> paths;
    for (int p = 0; p < layout.cardTurnCheck(); ++p)
        paths.push_back(arc(slots[p], slots[kOpenPileSlot], leftHanded, table));
    return paths;
}

}  // namespace layouts
