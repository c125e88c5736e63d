#pragma once
// Where the 52 slots of a layout lie on the play area.
//
// Units are canvas units of the play area's 1920 x 1080 reference, y up; a card is
// 120 x 168 and its slot is the card's centre. A layout has two arrangements:
//
// - Landscape: the layout cards sit in a band above the stock row, origin at the
//   reference's centre; the stock (cardTurnCheck .. 50, 50 on top) and the open pile (51)
//   lie on the right of that row, so their left-hand mirror images (x negated) fall on the
//   empty left of the same row. The figure is spread sideways to fill a wide screen.
// - Portrait: a screen held upright is only as wide as the widest row, so the figure keeps
//   its own pitch, centred on x = 0 with the top edge of its highest card at y = 0; the
//   stock row lies lower, at a height the scene chooses for the screen at hand (just above
//   the bottom bar), again with the stock on the right and its mirror image free.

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

/// Which of a layout's two arrangements the table shows.
struct Arrangement {
    bool portrait = false;
    /// Portrait only: the height of the stock row's centre (below the figure, so negative).
    float pileY = 0;
    friend bool operator==(const Arrangement&, const Arrangement&) = default;
};

/// The slot coordinates of one layout in both arrangements.
struct LayoutGeometry {
    struct Bounds {
        float left, bottom, right, top;
    };
    using Slots = std::array<engine::Vec2, kSlotCount>;

    /// The layout cards, positions 0 .. layoutCards - 1; the stock row holds the rest.
    int layoutCards = 0;

    /// Landscape, right-handed (as the scene first places them): entry p is the centre of
    /// the card at position p.
    Slots slots;
    engine::Vec2 deckPoint;  ///< landscape: where the cards gather face down before a deal
    Bounds bounds;  ///< landscape: every card of every slot, mirrored stock and open pile included

    /// Portrait, right-handed, with the stock row at height 0.
    Slots portraitSlots;
    /// Portrait: the layout cards alone (the top is 0).
    Bounds portraitFigureBounds;
    /// Portrait: the stock and the open pile on either hand, deepest stock card included,
    /// with the stock row at height 0.
    Bounds portraitPileBounds;

    /// The 52 slots of `arrangement`, the stock and the open pile mirrored when `leftHanded`.
    Slots slotsFor(const Arrangement& arrangement, bool leftHanded) const;
    /// Every card of every slot of `arrangement`, mirrored stock and open pile included.
    Bounds boundsFor(const Arrangement& arrangement) const;
    /// Where the cards gather before a deal in `arrangement`.
    engine::Vec2 deckPointFor(const Arrangement& arrangement) const;

    /// `figure` spread sideways about its middle until its widest row spans `span` units
    /// from card edge to card edge, centred in the landscape layout band, with the stock
    /// row (the same in every layout) after it; `upright` as it is for portrait.
    static LayoutGeometry place(const Figure& figure, float span, const Figure& upright);
    /// The same figure in both arrangements.
    static LayoutGeometry place(const Figure& figure, float span) {
        return place(figure, span, figure);
    }
};

/// How much wider `figure` must be drawn for its cards to span `span` units from card edge
/// to card edge (a figure that spreads only some of its parts measures itself with this).
float spreadTo(const Figure& figure, float span);

}  // namespace layouts
