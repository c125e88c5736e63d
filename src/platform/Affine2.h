#pragma once
// A 2-D affine transform (2x2 linear part plus translation), the world matrix of
// a scene object. Maps p to (a*x + c*y + tx, b*x + d*y + ty).

#include "platform/Vec2.h"

namespace engine {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Translation, then rotation (degrees counter-clockwise), then scale, applied to a point
    /// in that order from the outside in: T * R * S.
    static Affine2 trs(Vec2 translation, float degrees, Vec2 scale);
    /// This transform after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2 operator*(const Affine2& inner) const;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The linear part only (for directions).
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    /// The inverse; identity when the transform is singular (a zero scale).
    Affine2 inverse() const;
};

}  // namespace engine
