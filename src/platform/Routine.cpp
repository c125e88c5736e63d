#include "platform/Routine.h"

#include <cmath>

#include "platform/Scheduler.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    // A wait of NaN seconds would never end: count it, like a negative one, as a frame.
    wakeTime = scheduler->now() + (std::isnan(wait.seconds) ? 0 : wait.seconds);
    awaiting = 0;
    sleptAt = scheduler->frame();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return await_transform(Wait{0});
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
    wakeTime = scheduler->now();
    awaiting = other.id();
    sleptAt = scheduler->frame();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(TweenHandle tween) {
    awaiting = 0;
    awaitedTween = tween.id();
    sleptAt = scheduler->frame();
    // Called at once when the tween no longer runs: the stop then takes effect as this
    // routine suspends.
    tween.onEnd([s = scheduler, routine = id, t = tween.id()](bool reachedEnd) {
        if (reachedEnd) {
            s->wake(routine, t);
        } else {
            s->stop(routine);
        }
    });
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void RoutineHandle::stop() const {
    if (scheduler_) scheduler_->stop(id_);
}

bool RoutineHandle::running() const {
    return scheduler_ && scheduler_->running(id_);
}

}  // namespace engine
