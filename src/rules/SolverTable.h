#pragma once
// A table as the solver sees it: the deal, which layout cards are gone, how much of the
// stock is left and the open pile's top. Suits play no part, so only ranks matter.

#include <array>
#include <cstdint>
#include <string>

#include "rules/DeckOrder.h"

struct SolverTable {
    int layout = 0;  ///< layout number 0-5
    /// Entry p: the card value at position p.
    std::array<int, DeckOrder::kDeckSize> values{};
    /// Bit p set: the layout card at position p has been played.
    std::uint32_t cleared = 0;
    /// Cards still in the stock: positions cardTurnCheck .. cardTurnCheck + stockLeft - 1,
    /// the last of them its top.
    int stockLeft = 0;
    /// The value of the open pile's top card.
    int topValue = 0;

    /// The table of a fresh deal: nothing played, the whole stock left, position 51 on top.
    /// Check it with problem(): the layout number and the values are taken as given.
    static SolverTable fresh(int layout, const std::array<int, DeckOrder::kDeckSize>& values);
    /// The fresh table of deal number `number` on `layout` (see DealNumber).
    static SolverTable ofDealNumber(int layout, std::uint32_t number);
    /// Empty when the table can occur in play (a known layout, a whole deck, a stock size
    /// within the layout's, only layout cards played and each of them with its coverers
    /// played before it, a top value of the deck); else a short phrase saying what is wrong.
    std::string problem() const;

    bool operator==(const SolverTable&) const = default;
};
