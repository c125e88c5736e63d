#pragma once
// Background work on a worker thread of its own, the works taking turns a step each. It
// lives in the library platform_threads, which builds without threads never link.

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/BackgroundWork.h"
#include "platform/MainThreadQueue.h"

namespace engine {

class ThreadedBackgroundWork : public BackgroundWork {
  public:
    /// Starts the worker; `queue` must outlive this.
    explicit ThreadedBackgroundWork(MainThreadQueue& queue);
    /// Stops the worker after the step under way; unfinished works are dropped.
    ~ThreadedBackgroundWork() override;
    ThreadedBackgroundWork(const ThreadedBackgroundWork&) = delete;
    ThreadedBackgroundWork& operator=(const ThreadedBackgroundWork&) = delete;

    std::uint64_t start(Step step, std::function<void()> done) override;
    void cancel(std::uint64_t ticket) override;

  private:
    struct Work {
        std::uint64_t ticket = 0;
        Step step;
        std::function<void()> done;
        // Set under the mutex on the main thread (or by the destructor); the worker reads it
        // under the mutex, the posted end on the main thread.
        bool cancelled = false;
    };
    void run();

    MainThreadQueue& queue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Work>> works_;  // waiting for a step, next first
    // Every work not yet cancelled or told done, waiting, in a step or posted as done.
    std::map<std::uint64_t, std::weak_ptr<Work>> live_;
    std::uint64_t nextTicket_ = 1;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
