#pragma once
// The shapes (width / height) a scene is laid out for, and the part of a screen it takes.
//
// A screen whose shape lies in the range is used whole. A narrower or wider one gets the
// largest rectangle of the nearest shape in the range, centred: the scene is letterboxed,
// never cropped, and whatever draws over the whole screen shows around it.

#include "platform/Vec2.h"

namespace engine {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  ///< pixels, origin bottom-left
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    Vec2 size() const { return {width, height}; }
};

struct SceneShape {
    float narrowest = 0;  ///< smallest width / height (0: any)
    float widest = 0;     ///< largest width / height (0: any)

    /// The part of a `screen`-sized screen (pixels) the scene takes.
    ScreenRect fit(Vec2 screen) const;
};

}  // namespace engine
