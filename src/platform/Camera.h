#pragma once
// The orthographic camera: the visible world is 2 * orthographicSize units tall at any
// window size, centred on `position`.

#include "platform/Vec2.h"

namespace engine {

struct Camera {
    Vec2 position;
    float orthographicSize = 5.4f;  ///< half the visible height in world units
};

}  // namespace engine
