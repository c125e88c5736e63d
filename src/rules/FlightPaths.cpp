#include "rules/FlightPaths.h"

#include "rules/LayoutData.h"

namespace layouts {

namespace {

using engine::Vec2;

// How far along the straight line the arc peaks, and how far it bows out, as fractions
// of the flight's length: enough to read as a toss, not so much that it leaves the table.
constexpr float kPeakAlong = 0.45f;
constexpr float kBow = 0.22f;

}  // namespace

std::vector<Vec2> flightPath(const LayoutData& layout, int position, bool leftHanded) {
    if (!layout.table.isLayoutPosition(position)) return {};

    const Vec2 from = layout.geometry.slots[position];
    Vec2 to = layout.geometry.slots[kOpenPileSlot];
    if (leftHanded) to.x = -to.x;
    const Vec2 along = to - from;
    // Bow to the left of the direction of flight (right-handed), so a card falling towards
    // the pile first rises on the far side; the left-handed paths bow the mirrored way.
    const Vec2 side = leftHanded ? Vec2{along.y, -along.x} : Vec2{-along.y, along.x};
    const Vec2 peak = from + along * kPeakAlong + side * kBow;
    // The outer points continue the arc past its ends, so the card leaves its slot heading
    // for the peak and arrives at the pile coming from it.
    return {from * 2.0f - peak, from, peak, to, to * 2.0f - peak};
}

std::vector<std::vector<Vec2>> flightPaths(const LayoutData& layout, bool leftHanded) {
    std::vector<std::vector<Vec2>> paths;
    for (int p = 0; p < layout.cardTurnCheck(); ++p)
        paths.push_back(flightPath(layout, p, leftHanded));
    return paths;
}

}  // namespace layouts
