#pragma once
// The picture in the middle of a Jack, Queen or King: a framed panel with a gold
// emblem (plume, tiara, crown), an optional large monogram and the suit symbol.

#include "art/Box.h"
#include "platform/Painter.h"

namespace art {

class CourtFigure {
  public:
    /// Paints the figure of rank index 10 (J), 11 (Q) or 12 (K) of `suit` inside `box`,
    /// inked with `ink`; `monogram` adds the rank letter in the middle.
    static void draw(engine::Painter& painter, int rankIndex, int suit, Box box, engine::Color ink,
                     bool monogram);
    /// Paints only the gold emblem of the rank, centred on `centre` and `width` units wide.
    static void emblem(engine::Painter& painter, int rankIndex, engine::Point centre, float width,
                       engine::Color ink);
};

}  // namespace art
