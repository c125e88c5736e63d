#pragma once
// Raster sizes come in classes a half octave apart, so a picture that grows or shrinks a
// little (a scale tween, a card flip, a small resize) keeps its texture; only a real change
// of size makes a new one.

#include <algorithm>
#include <cmath>

namespace sdl {

/// The raster scale (pixels per picture unit) to use for a wanted scale: the next class at
/// or above it, so pictures are never drawn magnified by more than rounding. Wanted scales
/// outside [1/64, 64] are clamped to that range.
inline float rasterScale(float wanted) {
    const float clamped = std::clamp(wanted, 1.0f / 64, 64.0f);
    // Round the half-octave index up, forgiving the float error of an exact class.
    const float steps = std::ceil(std::log2(clamped) * 2 - 1e-3f);
    return std::exp2(steps / 2);
}

}  // namespace sdl
