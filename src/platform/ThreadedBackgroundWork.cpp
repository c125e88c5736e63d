/*
 * Runs works step by step on one worker thread and sends the end of a finished one back through
 * the main-thread queue. A started work joins the back of the deque; the worker takes the front
 * one, runs a single step and requeues it until a step returns true. One mutex guards the deque,
 * the live map and the stop flag, and is released while a step runs.
 */
#include "platform/ThreadedBackgroundWork.h"

#include <algorithm>
#include <utility>

namespace engine {

ThreadedBackgroundWork::ThreadedBackgroundWork(MainThreadQueue& queue) : queue_(queue) {
    worker_ = std::thread([this] { run(); });
}

ThreadedBackgroundWork::~ThreadedBackgroundWork() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

std::uint64_t ThreadedBackgroundWork::start(Step step, std::function<void()> done) {
    auto work = std::make_shared<Work>();
    work->step = std::move(step);
    work->done = std::move(done);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Entries are weak, so a work freed after its end has run leaves an expired one behind;
        // without this sweep they would pile up.
        std::erase_if(live_, [](const auto& entry) { return entry.second.expired(); });
        work->ticket = nextTicket_++;
        works_.push_back(work);
        live_[work->ticket] = work;
    }
    wake_.notify_all();
    return work->ticket;
}

void ThreadedBackgroundWork::cancel(std::uint64_t ticket) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = live_.find(ticket);
    if (it == live_.end()) return;
    // The flag stops it whether it waits, is in a step, or has its end posted already.
    if (const std::shared_ptr<Work> work = it->second.lock()) work->cancelled = true;
    live_.erase(it);
    std::erase_if(works_, [ticket](const std::shared_ptr<Work>& w) { return w->ticket == ticket; });
}

void ThreadedBackgroundWork::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (works_.empty()) {
            wake_.wait(lock);
            continue;
        }
        std::shared_ptr<Work> work = works_.front();
        works_.pop_front();
        lock.unlock();
        const bool finished = work->step();
        lock.lock();
        // A cancel during the step found nothing in the deque to erase, so the flag is checked
        // here, before the work is requeued or its end posted.
        if (work->cancelled) continue;
        if (!finished) {
            works_.push_back(work);
            continue;
        }
        queue_.post([work] {
            if (!work->cancelled) work->done();
        });
    }
}

}  // namespace engine
