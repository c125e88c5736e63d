/*
 * Adjusts a tween through its id. Every call looks the tween up again, because the Tweener's
 * vector may have moved it, and the setters leave a dead or completing one alone.
 */
#include "platform/TweenHandle.h"

#include <algorithm>

#include "platform/Tweener.h"

namespace engine {

TweenHandle& TweenHandle::setDelay(double seconds) {
    // update() subtracts the delay from the elapsed time, so changing it after the start would
    // make the tween jump.
    if (auto* t = tweener_->findLive(id_); t && !t->started)
        t->delay = seconds > 0 ? seconds * tweener_->pace_ : 0;
    return *this;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
    if (auto* t = tweener_->findLive(id_)) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::setOnComplete(std::function<void()> fn) {
    if (auto* t = tweener_->findLive(id_)) t->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::then(Vec2 to, double seconds) {
    if (auto* t = tweener_->findLive(id_);
        t && t->kind != Tweener::Kind::Path && t->kind != Tweener::Kind::RotateBy) {
        // Paced here because update() copies the stop's duration as it is: at pace 0.5, 2 seconds
        // are stored as 1.
        t->stops.push_back({to, std::max(0.0, seconds) * tweener_->pace_});
    }
    return *this;
}

void TweenHandle::onEnd(std::function<void(bool reachedEnd)> fn) const {
    if (auto* t = tweener_->findLive(id_)) {
        t->endWatchers.push_back(std::move(fn));
    } else {
        fn(false);
    }
}

}  // namespace engine
