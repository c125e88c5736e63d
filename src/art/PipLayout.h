#pragma once
// Where the pips of a number card sit, in the traditional arrangement.

#include <vector>

namespace art {

struct Pip {
    float u = 0;  ///< 0 left column, 0.5 middle, 1 right column
    float v = 0;  ///< 0 top row .. 1 bottom row
    /// Pips in the lower half are printed upside down, as on a real card.
    bool upsideDown() const { return v > 0.5f; }
};

class PipLayout {
  public:
    /// The pips of the card with rank index 1..9 (ranks 2..10); empty for any other index.
    static std::vector<Pip> forRank(int rankIndex);
};

}  // namespace art
