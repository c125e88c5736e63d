#include "rules/FlightPaths.h"

#include <array>

#include "rules/LayoutCatalog.h"
#include "rules/LayoutGeometry.h"

namespace layouts {

namespace {

using engine::Vec2;

// How far along the straight line the arc peaks, and how far it bows out, as fractions
// of the flight's length: enough to read as a toss, not so much that it leaves the table.
constexpr float kPeakAlong = 0.45f;
constexpr float kBow = 0.22f;

// Spin turns per layout position; the tops of the figures spin most.
constexpr std::array<int, 28> kTripeaks = {2, 2, 2, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0,
                                           1, 0, 1, 0, 1, 0, 1, 2, 1, 1, 2, 1, 0, 1};
constexpr std::array<int, 32> kFlowers = {2, 1, 1, 0, 1, 1, 0, 2, 2, 0, 1, 1, 0, 1, 1, 2,
                                          2, 1, 0, 1, 1, 0, 1, 2, 2, 1, 1, 0, 1, 1, 0, 2};
constexpr std::array<int, 30> kPyramid = {2, 2, 2, 2, 1, 0, 1, 0, 1, 0, 1, 2, 2, 1, 0,
                                          1, 0, 1, 0, 1, 0, 1, 1, 2, 0, 1, 1, 0, 2, 1};
constexpr std::array<int, 32> kAirplane = {2, 2, 2, 1, 0, 1, 1, 0, 1, 2, 1, 0, 1, 1, 0, 1,
                                           2, 1, 0, 1, 2, 1, 2, 1, 0, 1, 1, 0, 1, 1, 2, 2};
constexpr std::array<int, 31> kTwinPeaks = {2, 1, 0, 1, 2, 2, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1,
                                            0, 1, 2, 1, 0, 1, 1, 1, 2, 0, 1, 0, 2, 1, 1};
constexpr std::array<int, 32> kGridlock = {1, 2, 2, 1, 2, 1, 0, 1, 2, 1, 0, 1, 1, 0, 1, 0,
                                           1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 2, 2, 1};

}  // namespace

std::vector<Vec2> flightPath(int layoutNumber, int position, bool leftHanded) {
    const LayoutData* layout = layoutByNumber(layoutNumber);
    const LayoutGeometry* geometry = layoutGeometry(layoutNumber);
    if (layout == nullptr || geometry == nullptr || !layout->table.isLayoutPosition(position))
        return {};

    const Vec2 from = geometry->slots[position];
    Vec2 to = geometry->slots[kOpenPileSlot];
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

std::vector<std::vector<Vec2>> flightPaths(int layoutNumber, bool leftHanded) {
    const LayoutData* layout = layoutByNumber(layoutNumber);
    if (layout == nullptr) return {};
    std::vector<std::vector<Vec2>> paths;
    for (int p = 0; p < layout->cardTurnCheck(); ++p)
        paths.push_back(flightPath(layoutNumber, p, leftHanded));
    return paths;
}

std::span<const int> positionSpinValues(int layoutNumber) {
    switch (layoutNumber) {
        case 0:
            return kTripeaks;
        case 1:
            return kFlowers;
        case 2:
            return kPyramid;
        case 3:
            return kAirplane;
        case 4:
            return kTwinPeaks;
        case 5:
            return kGridlock;
        default:
            return {};
    }
}

}  // namespace layouts
