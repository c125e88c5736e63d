#pragma once
// The picture in the middle of a Jack, Queen or King: a framed panel holding the
// half-length figure of the rank (plumed cap, tiara, crown), robed in the suit's ink.

#include "art/Box.h"
#include "platform/Painter.h"

namespace art {

class CourtFigure {
  public:
    /// Paints the figure of rank index 10 (J), 11 (Q) or 12 (K) of `suit` inside `box`,
    /// inked with `ink`; `doubleHeaded` mirrors it about the middle as on a printed card.
    static void draw(engine::Painter& painter, int rankIndex, int suit, Box box, engine::Color ink,
                     bool doubleHeaded);
};

}  // namespace art
