#pragma once
// Returned by every Tweener operation to adjust the new tween before it starts moving:
//     tweener.move(card, target, 0.5).setEase(Ease::EaseOutQuad).setOnComplete([&] {...});
//     tweener.rotateZ(crown, 10, 0.5).then(-10, 0.5).then(0, 0.5);   // one tween, three stops
// Setters on a tween that already ended are ignored.

#include <cstdint>
#include <functional>

#include "platform/Ease.h"
#include "platform/Vec2.h"

namespace engine {

class Tweener;
using TweenId = std::uint64_t;

class TweenHandle {
  public:
    TweenHandle(Tweener& tweener, TweenId id) : tweener_(&tweener), id_(id) {}

    /// Seconds of game time before the tween starts (it reads its start value then).
    TweenHandle& setDelay(double seconds);
    TweenHandle& setEase(Ease ease);
    /// Called once when the tween reaches its end (not when cancelled or its object dies).
    TweenHandle& setOnComplete(std::function<void()> fn);
    /// Goes on from the tween's target to `to` over `seconds`, as part of the same tween: a
    /// sequence of stops (a shake, a rocking, a pulse) is one tween, whose callback and end
    /// come after its last stop. Each stop starts on the frame the one before it ended and
    /// reads its start value on the next, exactly as a tween started from the previous
    /// one's completion would. One-coordinate tweens and turns read `to.x`; ignored for a
    /// path and a turn by an angle.
    TweenHandle& then(Vec2 to, double seconds);
    /// The same with a number: the one coordinate, the angle, or an even scale.
    TweenHandle& then(float to, double seconds) { return then(Vec2{to, to}, seconds); }
    /// What `co_await` on a handle in a routine builds on (see Routine.h): fn(true) runs once
    /// the tween has reached its end, right after its completion callback; fn(false) when it
    /// dies without, and at once when it no longer runs.
    void onEnd(std::function<void(bool reachedEnd)> fn) const;
    TweenId id() const { return id_; }

  private:
    Tweener* tweener_;
    TweenId id_;
};

}  // namespace engine
