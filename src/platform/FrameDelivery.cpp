/*
 * Chains two waits: the scheduler counts the game time, then the queue runs the event when
 * drained.
 */
#include "platform/FrameDelivery.h"

#include <utility>

namespace engine {

void FrameDelivery::after(double seconds, std::function<void()> event) {
    // The callback holds the queue's address instead of `this`, so a pending event does not depend
    // on the delivery object.
    MainThreadQueue* queue = &queue_;
    scheduler_.invoke(
        nullptr, "service event", seconds,
        [queue, event = std::move(event)]() mutable { queue->post(std::move(event)); });
}

}  // namespace engine
