/*
 * Builds the solver's view of a fresh deal and checks whether a given table could occur in play. A
 * deal number becomes a card order, which fresh takes as the values by position. The checks in
 * problem run in a fixed order, because later ones rely on the layout, the deck and the stock size
 * having passed.
 */
#include "rules/SolverTable.h"

#include <algorithm>
#include <vector>

#include "rules/CardPositions.h"
#include "rules/DealNumber.h"
#include "rules/LayoutCatalog.h"

SolverTable SolverTable::fresh(int layout, const std::array<int, DeckOrder::kDeckSize>& values) {
    SolverTable table;
    table.layout = layout;
    table.values = values;
    const layouts::LayoutData* data = layouts::layoutByNumber(layout);
    // A layout of 28 cards leaves positions 28 to 50, so 51 - 28 = 23 stock cards. An unknown
    // layout gets 0 here and is reported by problem().
    table.stockLeft = data ? kOpenPile - data->cardTurnCheck() : 0;
    table.topValue = values[kOpenPile];
    return table;
}

SolverTable SolverTable::ofDealNumber(int layout, std::uint32_t number) {
    const std::vector<int> order = DealNumber::order(number);
    std::array<int, DeckOrder::kDeckSize> values{};
    std::copy(order.begin(), order.end(), values.begin());
    return fresh(layout, values);
}

std::string SolverTable::problem() const {
    const layouts::LayoutData* data = layouts::layoutByNumber(layout);
    if (data == nullptr) return "no layout " + std::to_string(layout);
    if (!DeckOrder::isWholeDeck(std::vector<int>(values.begin(), values.end())))
        return "the values are not a whole deck";
    const int layoutCards = data->cardTurnCheck();
    if (stockLeft < 0 || stockLeft > kOpenPile - layoutCards)
        return "the stock cannot hold " + std::to_string(stockLeft) + " cards";
    // Shifting 32 bits by 32 or more is undefined, hence the size test first.
    if (layoutCards < 32 && (cleared >> layoutCards) != 0)
        return "a played card is not a layout card";
    for (int p = 0; p < layoutCards; ++p) {
        if ((cleared >> p & 1u) == 0) continue;
        // In Tripeaks, 3 and 4 cover 0, so bit 0 needs bits 3 and 4 set too.
        for (int coverer : data->table.coveredBy(p))
            if ((cleared >> coverer & 1u) == 0)
                return "position " + std::to_string(p) + " is played under a card still there";
    }
    // A top within the deck, together with the whole-deck check above, guarantees that the search
    // below finds its position and ends.
    if (topValue < 0 || topValue >= DeckOrder::kDeckSize) return "the top is not a card";
    // The top has left the layout or the stock: it is the first open card, a played layout
    // card or a drawn stock card.
    int topAt = 0;
    while (values[topAt] != topValue) ++topAt;
    // The stock is drawn from its high end: with 28 layout cards and stockLeft 20, positions 48 to
    // 50 have been drawn.
    const bool onPile = topAt == kOpenPile || topAt >= layoutCards + stockLeft ||
                        (topAt < layoutCards && (cleared >> topAt & 1u) != 0);
    if (!onPile) return "the top card is still in the layout or the stock";
    return {};
}
