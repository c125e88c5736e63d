/*
 * Keeps timed events in a list shared under one mutex by callers of after() and a worker thread,
 * which sleeps until the earliest is due and posts it to the queue instead of running it. Both
 * after() and the destructor change the shared state under the lock, then wake the worker to look
 * again.
 */
#include "platform/ThreadedDelivery.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {

ThreadedDelivery::ThreadedDelivery(MainThreadQueue& queue) : queue_(queue) {
    worker_ = std::thread([this] { work(); });
}

ThreadedDelivery::~ThreadedDelivery() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, or the worker could miss the wake-up between its check and its wait,
        // and join() would hang.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void ThreadedDelivery::after(double seconds, std::function<void()> event) {
    const auto delay = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::max(seconds, 0.0)));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back({std::chrono::steady_clock::now() + delay, std::move(event)});
    }
    wake_.notify_all();
}

void ThreadedDelivery::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next =
            std::min_element(pending_.begin(), pending_.end(),
                             [](const Pending& a, const Pending& b) { return a.due < b.due; });
        // A copy: the wait lets go of the lock, and a new event may move the list.
        const std::chrono::steady_clock::time_point due = next->due;
        if (std::chrono::steady_clock::now() < due) {
            wake_.wait_until(lock, due);
            // Start over: the wake-up may mean stopping, an earlier event or nothing.
            continue;
        }
        std::function<void()> event = std::move(next->event);
        pending_.erase(next);
        queue_.post(std::move(event));
    }
}

}  // namespace engine
