#pragma once
// A delivery from a worker thread, timed in real time, as a phone's SDKs answer: the
// window uses it. It lives in a library of its own (platform_threads), so that builds
// without threads (the web build) never link it; the game only sees ServiceDelivery.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/MainThreadQueue.h"
#include "platform/ServiceDelivery.h"

namespace engine {

class ThreadedDelivery : public ServiceDelivery {
  public:
    /// Starts the worker; `queue` must outlive the delivery.
    explicit ThreadedDelivery(MainThreadQueue& queue);
    /// Stops the worker; events not yet due are dropped.
    ~ThreadedDelivery() override;
    ThreadedDelivery(const ThreadedDelivery&) = delete;
    ThreadedDelivery& operator=(const ThreadedDelivery&) = delete;

    /// The worker posts `event` to the queue `seconds` of real time from now.
    void after(double seconds, std::function<void()> event) override;

  private:
    using Time = std::chrono::steady_clock::time_point;
    struct Pending {
        Time due;
        std::function<void()> event;
    };
    void work();

    MainThreadQueue& queue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Pending> pending_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
