#pragma once
// Where the 52 slots of each layout lie on the play area.
//
// Units are canvas units of the play area's 1920 x 1080 reference, origin at its centre,
// y up; a card is 120 x 168 and its slot is the card's centre. The layout cards sit in a
// band above the stock row; the stock (cardTurnCheck .. 50, 50 on top) and the open pile
// (51) lie on the right of that row, so their left-hand mirror images (x negated) fall on
// the empty left of the same row.
//
// Portrait uses the same slots: the play area keeps its landscape reference, moves down
// with its parent and is scaled by the layout's portrait match weight, which on a
// 1080 x 1920 screen shows 1500 to 1670 units across. Every layout keeps all its cards,
// mirrors included, within 650 units of the centre line, so it fits both orientations
// and a 4:3 landscape screen (1440 units across) as well.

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
