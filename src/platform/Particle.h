#pragma once
// One live particle of a particle system, in the system object's local coordinates.

#include "platform/Painter.h"
#include "platform/Vec2.h"

namespace engine {

struct Particle {
    Vec2 position;
    Vec2 velocity;  ///< units per second
    double age = 0;
    double lifetime = 1;  ///< seconds
    float size = 10;      ///< units across
    Color color;          ///< current colour (alpha fades towards the end of life)
};

}  // namespace engine
