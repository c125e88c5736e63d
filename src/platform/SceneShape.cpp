#include "platform/SceneShape.h"

#include <algorithm>

namespace engine {

ScreenRect SceneShape::fit(Vec2 screen) const {
    const float aspect = screen.x / screen.y;
    float shape = aspect;
    if (narrowest > 0) shape = std::max(shape, narrowest);
    if (widest > 0) shape = std::min(shape, widest);
    // Too wide: full height, narrower; too narrow: full width, lower.
    const Vec2 size =
        shape < aspect ? Vec2{screen.y * shape, screen.y} : Vec2{screen.x, screen.x / shape};
    return {(screen.x - size.x) / 2, (screen.y - size.y) / 2, size.x, size.y};
}

}  // namespace engine
