#pragma once
// A picture is a described vector drawing with its natural size. Front ends that
// show pictures rasterise one once per pixel density and cache it by `key`.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Painter.h"

namespace engine {

struct Picture {
    std::string key;  ///< unique and stable; the front end's cache key
    float width = 0;  ///< natural size in picture units (1 unit = 1 canvas unit)
    float height = 0;
    std::function<void(Painter&)> draw;  ///< paints within [0,width]x[0,height]
    /// True when `draw` covers every point of the rectangle with full opacity: a front end
    /// may then skip whatever such a picture hides.
    bool opaque = false;
    /// Fraction of the screen's pixel density the picture needs (0..1]: a soft drawing (a
    /// plain colour, a gentle gradient) looks the same rasterised coarser and magnified with
    /// linear filtering, and costs that fraction squared in pixels.
    float rasterDensity = 1;
    /// The one colour `draw` fills the whole rectangle with, when it is that simple: a front
    /// end may then fill the rectangle rather than rasterise and stretch the drawing.
    std::optional<Color> plain;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace engine
