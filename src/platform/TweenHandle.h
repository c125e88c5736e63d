#pragma once
// Returned by every Tweener operation to adjust the new tween before it starts moving:
//     tweener.move(card, target, 0.5).setEase(Ease::EaseOutQuad).setOnComplete([&] {...});
// Setters on a tween that already ended are ignored.

#include <cstdint>
#include <functional>

#include "platform/Ease.h"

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
