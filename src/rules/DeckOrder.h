#pragma once
// Checks of a deal order (entry p: the card value at position p).

#include <vector>

struct DeckOrder {
    static constexpr int kDeckSize = 52;

    /// True when `values` holds every card value 0-51 exactly once.
    static bool isWholeDeck(const std::vector<int>& values) {
        if (values.size() != kDeckSize) return false;
        std::vector<bool> seen(kDeckSize, false);
        for (int v : values) {
            if (v < 0 || v >= kDeckSize || seen[v]) return false;
            seen[v] = true;
        }
        return true;
    }
    /// The inverse of a whole deck `values` (isWholeDeck): entry v is the position of v.
    static std::vector<int> positionsOf(const std::vector<int>& values) {
        std::vector<int> positions(kDeckSize);
        for (int p = 0; p < kDeckSize; ++p) positions[values[p]] = p;
        return positions;
    }
};
