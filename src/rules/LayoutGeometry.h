#pragma once
// Where the 52 slots of a layout lie on the play area.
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
#include <vector>

#include "platform/Vec2.h"
#include "rules/CardPositions.h"

namespace layouts {

inline constexpr float kCardWidth = 120.0f;
inline constexpr float kCardHeight = 168.0f;
inline constexpr int kSlotCount = 52;
inline constexpr int kOpenPileSlot = kOpenPile;

/// The pitch the figures are drawn in: a card that covers a pair sits half a column to
/// the side and a row lower or higher; cards side by side in a row keep a thin gap.
inline constexpr float kColumn = 126.0f;
inline constexpr float kRow = 84.0f;

/// A layout's figure: entry p is the centre of layout position p, in the figure's own
/// frame (canvas units, y up, anywhere on the plane).
using Figure = std::vector<engine::Vec2>;

/// The slot coordinates of one layout, right-handed (as the scene first places them).
struct LayoutGeometry {
    struct Bounds {
        float left, bottom, right, top;
    };
    std::array<engine::Vec2, kSlotCount> slots;  ///< entry p: centre of the card at position p
    engine::Vec2 deckPoint;                      ///< where the cards gather face down before a deal
    Bounds bounds;  ///< every card of every slot, mirrored stock and open pile included

    /// `figure` spread sideways about its middle until its widest row spans `span` units
    /// from card edge to card edge, centred in the layout band, with the stock row (the
    /// same in every layout) after it.
    static LayoutGeometry place(const Figure& figure, float span);
};

/// How much wider `figure` must be drawn for its cards to span `span` units from card edge
/// to card edge (a figure that spreads only some of its parts measures itself with this).
float spreadTo(const Figure& figure, float span);

}  // namespace layouts
