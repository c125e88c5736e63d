#pragma once
// A rectangle in picture units, with a way to name points inside it by fractions.

#include "platform/Painter.h"

namespace art {

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    /// The point at fractions (u, v) of the width and height from the top-left corner.
    engine::Point at(float u, float v) const { return {x + u * w, y + v * h}; }
};

}  // namespace art
