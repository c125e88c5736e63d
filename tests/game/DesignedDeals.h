#pragma once
// Deal orders built for a purpose (entry p: the value dealt to position p), so that a
// test can win or lose a Tripeaks deal on purpose.

#include <array>
#include <vector>

// Hands out the values of the deck by rank, a suit at a time.
class DeckByRank {
  public:
    int take(int rank) { return rank + 13 * used_[rank]++; }
    /// Fills the positions of `deal` still empty (-1), lowest first, with the values not
    /// taken, highest rank and suit first.
    void dealRest(std::vector<int>& deal) const {
        std::vector<int> values;
        for (int rank = 0; rank < 13; ++rank) {
            for (int suit = used_[rank]; suit < 4; ++suit) values.push_back(rank + 13 * suit);
        }
        for (int& value : deal) {
            if (value >= 0) continue;
            value = values.back();
            values.pop_back();
        }
    }

  private:
    std::array<int, 13> used_{};
};

/// The order in which a Tripeaks layout can be cleared: the base, then each row up.
inline std::vector<int> tripeaksClearingOrder() {
    std::vector<int> order;
    for (int p = 18; p <= 27; ++p) order.push_back(p);
    for (int p = 9; p <= 17; ++p) order.push_back(p);
    for (int p = 3; p <= 8; ++p) order.push_back(p);
    for (int p = 0; p <= 2; ++p) order.push_back(p);
    return order;
}

/// A deal won by playing tripeaksClearingOrder() one after another: each card is one
/// rank above the one played before it, starting above the card at `runStart` (the open
/// card, or a stock card that becomes the top after the draws down to it).
inline std::vector<int> winnableDeal(int runStart = 51) {
    DeckByRank deck;
    std::vector<int> deal(52, -1);
    deal[runStart] = deck.take(0);
    const std::vector<int> order = tripeaksClearingOrder();
    for (std::size_t k = 0; k < order.size(); ++k) deal[order[k]] = deck.take((k + 1) % 13);
    deck.dealRest(deal);
    return deal;
}

/// A deal where no layout card can ever be played: the base holds ranks 5 to 7, the open
/// card and the whole stock ranks 0-2 and 9-12, far from them. With `lastDrawPlays` the last stock
/// card drawn (position 28) is a 3 and one base card a 4, so the empty stock still has a move.
inline std::vector<int> hopelessDeal(bool lastDrawPlays = false) {
    DeckByRank deck;
    std::vector<int> deal(52, -1);
    if (lastDrawPlays) {
        deal[28] = deck.take(3);
        deal[27] = deck.take(4);
    }
    const int baseRanks[] = {5, 6, 7};
    for (int p = 18; p <= 27; ++p) {
        if (deal[p] < 0) deal[p] = deck.take(baseRanks[p % 3]);
    }
    const int farRanks[] = {0, 1, 2, 9, 10, 11, 12};
    for (int i = 0, p = 28; p <= 51; ++p, ++i) {
        if (deal[p] < 0) deal[p] = deck.take(farRanks[i % 7]);
    }
    deck.dealRest(deal);
    return deal;
}
