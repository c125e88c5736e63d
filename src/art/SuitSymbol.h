#pragma once
// The four suit symbols as vector outlines, so a pip is crisp at any size and
// never depends on which fonts a device happens to have.

#include "platform/Painter.h"

namespace art {

class SuitSymbol {
  public:
    /// Adds the outline of suit 0 spade, 1 club, 2 heart, 3 diamond to the current path,
    /// centred on `centre` and `size` units tall; `upsideDown` turns it 180 degrees.
    static void addPath(engine::Painter& painter, int suit, engine::Point centre, float size,
                        bool upsideDown = false);
    /// Adds the outline and fills it.
    static void draw(engine::Painter& painter, int suit, engine::Point centre, float size,
                     const engine::Paint& paint, bool upsideDown = false);
};

}  // namespace art
