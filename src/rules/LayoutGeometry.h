#pragma once
// Where the 52 slots of each layout lie on the play area.
//
// Units are canvas units of the play area's 1920 x 1080 reference, origin at its centre,
// y up; a card is 120 x 168 and its slot is the card's centre. The layout cards sit in a
// band above the stock row; the stock (cardTurnCheck .. 50, 50 on top) and the open pile
// (51) lie on the right of that row, so their left-hand mirror images (x negated) fall on
// the empty left of the same row.
//
// Portrait uses the same slots: the play area keeps its landscape reference and is scaled
// by the layout's portrait match weight, which shows 1440 to 1690 units across on portrait
// screens from 9:21 to 3:5. Each layout's widest row spans at least 85% of that on every
// such screen, and every card, mirrors included, still fits a 3:2 landscape screen (1620
// units across); squarer screens get the scene letterboxed into those shapes.

#include <array>

#include "platform/Vec2.h"
#include "rules/CardPositions.h"

namespace layouts {

inline constexpr float kCardWidth = 120.0f;
inline constexpr float kCardHeight = 168.0f;
inline constexpr int kSlotCount = 52;
inline constexpr int kOpenPileSlot = kOpenPile;

/// The slot coordinates of one layout, right-handed (as the scene first places them).
struct LayoutGeometry {
    struct Bounds {
        float left, bottom, right, top;
    };
    std::array<engine::Vec2, kSlotCount> slots;  ///< entry p: centre of the card at position p
    engine::Vec2 deckPoint;                      ///< where the cards gather face down before a deal
    Bounds bounds;  ///< every card of every slot, mirrored stock and open pile included
};

/// The geometry of layout `layoutNumber` (0 .. 5), or nullptr for any other number.
/// The data lives for the whole run.
const LayoutGeometry* layoutGeometry(int layoutNumber);

}  // namespace layouts
