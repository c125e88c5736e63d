/*
 * Collects callbacks under a mutex and runs them in batches on the thread that calls drain().
 */
#include "platform/MainThreadQueue.h"

#include <utility>

#include "platform/Guarded.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(event));
}

std::size_t MainThreadQueue::drain(Log& log) {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The swap empties events_, so an event posted during the run joins the next batch and
        // cannot grow the vector being looped over.
        due.swap(events_);
    }
    // Run outside the lock: an event may post the next one.
    for (std::function<void()>& event : due) guarded(log, "service event", "", event);
    return due.size();
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_.size();
}

}  // namespace engine
