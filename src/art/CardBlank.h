#pragma once
// The shape every card picture shares: size, rounded corners, paper and edge.
// Faces and backs both start from it so they line up pixel for pixel.

#include "platform/Painter.h"

namespace art {

class CardBlank {
  public:
    static constexpr float kWidth = 120;   ///< picture units
    static constexpr float kHeight = 168;  ///< picture units
    static constexpr float kRadius = 9;    ///< corner radius, picture units

    /// Adds the card's outline (inset by `inset` units on every side) to the current path.
    static void addOutline(engine::Painter& painter, float inset = 0);
    /// Paints the face paper: a soft warm-white gradient with a thin grey edge.
    static void paintPaper(engine::Painter& painter);
    /// Paints the thin edge line only (drawn last so artwork never covers it).
    static void paintEdge(engine::Painter& painter);
};

}  // namespace art
