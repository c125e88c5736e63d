#pragma once
// The timing and the small differences of one layout's deal routine.

#include <optional>

namespace layouts {

/// What a layout's deal fixes besides its covering table. Times are seconds of game time.
/// The defaults are the Tripeaks deal's; each layout's table names only what differs.
struct DealParameters {
    double waitBeforeFirstCard = 0.5;  ///< before the first card is sent
    double cardFlight = 0.1;           ///< flight of each card to its slot
    double waitAfterEachCard = 0.024;  ///< after each card is sent (flights overlap)
    /// After each card turned face up in the face-up phase; empty when the layout has no
    /// separate phase and turns its cards in the same step as the open pile.
    std::optional<double> waitAfterEachFaceUp = 0.05;
    bool switchesOffEffectSource2 = true;  ///< second effect source off while cards turn
    bool logsStockCards = false;           ///< a "sideCArdValue::" line per stock card
    /// A face-up position that turns in the same step as the next one, its button left to
    /// come on with its flip rather than at once; empty when every card waits its turn.
    std::optional<int> turnsWithNext = std::nullopt;
};

}  // namespace layouts
