/*
 * Builds, composes and inverts 2-D transforms, treating (a, b) and (c, d) as the images of the x
 * and y axes.
 */
#include "platform/Affine2.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2 Affine2::trs(Vec2 translation, float degrees, Vec2 scale) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    // For 90 degrees and scale (2, 3) the linear part is about (0, 2, -3, 0), so (1, 0) maps to
    // (0, 2).
    return {cosine * scale.x, sine * scale.x, -sine * scale.y,
            cosine * scale.y, translation.x,  translation.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::inverse() const {
    const float det = determinant();
    if (det == 0 || !std::isfinite(det)) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
