#pragma once
// Easing curves for tweens: map progress t in [0, 1] to eased progress (0 -> 0, 1 -> 1).

namespace engine {

enum class Ease { Linear, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInOutSine, EaseOutBack };

/// The eased value of t (t is clamped to [0, 1] first).
float applyEase(Ease ease, float t);

}  // namespace engine
