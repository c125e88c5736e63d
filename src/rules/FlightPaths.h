#pragma once
// The paths played layout cards fly along to the open pile, and how often they spin.

#include <span>
#include <vector>

#include "platform/Vec2.h"

namespace layouts {

/// Control points, in the play area's canvas units, of the flight of the card at layout
/// position `position` of layout `layoutNumber` to the open pile (slot 51, mirrored when
/// `leftHanded`). Always five points for the card mover's Catmull-Rom move: the curve runs
/// from points[1] (the slot) through an arc to points[3] (the open pile); points[0] and
/// points[4] only shape its ends. Empty for an unknown layout or a non-layout position.
std::vector<engine::Vec2> flightPath(int layoutNumber, int position, bool leftHanded);

/// flightPath for every layout position 0 .. cardTurnCheck - 1 of the layout, in order
/// (the children of the card mover's path parent); empty for an unknown layout.
std::vector<std::vector<engine::Vec2>> flightPaths(int layoutNumber, bool leftHanded);

/// The spin table of layout `layoutNumber`: entry p is how many whole turns the card at
/// layout position p makes on its way to the open pile (0 to 2). Empty for an unknown
/// layout. The data lives for the whole run.
std::span<const int> positionSpinValues(int layoutNumber);

}  // namespace layouts
