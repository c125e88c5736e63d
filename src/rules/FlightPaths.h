#pragma once
// The paths played layout cards fly along to the open pile.

#include <vector>

#include "platform/Vec2.h"
#include "rules/LayoutGeometry.h"

namespace layouts {

struct LayoutData;

/// Control points, in the play area's canvas units, of the flight of the card at layout
/// position `position` of `layout` to the open pile (slot 51, mirrored when `leftHanded`),
/// with the slots of `arrangement`. Always five points for the card mover's Catmull-Rom
/// move: the curve runs from points[1] (the slot) through an arc to points[3] (the open
/// pile); points[0] and points[4] only shape its ends. Empty for a non-layout position.
std::vector<engine::Vec2> flightPath(const LayoutData& layout, const Arrangement& arrangement,
                                     int position, bool leftHanded);

/// flightPath for every layout position 0 .. cardTurnCheck - 1 of the layout, in order
/// (the children of the card mover's path parent).
std::vector<std::vector<engine::Vec2>> flightPaths(const LayoutData& layout,
                                                   const Arrangement& arrangement,
                                                   bool leftHanded);

}  // namespace layouts
