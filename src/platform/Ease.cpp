/*
 * Computes each easing curve as a closed formula of the clamped progress, with no state between
 * calls.
 */
#include "platform/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseInQuad:
            return t * t;
        case Ease::EaseOutQuad:
            return t * (2 - t);
        case Ease::EaseInOutQuad:
            // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::EaseInOutSine:
            return 0.5f * (1 - std::cos(pi * t));
        case Ease::EaseOutBack: {
            // Overshoots by about 10% before settling, the usual "back" constant.
            constexpr float s = 1.70158f;
            // u runs from -1 to 0: at -1 the bracket is -1, so the result is 0; at 0 the product
            // vanishes, so the result is 1.
            const float u = t - 1;
            return 1 + u * u * ((s + 1) * u + s);
        }
    }
    return t;
}

}  // namespace engine
