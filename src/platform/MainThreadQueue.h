#pragma once
// Where the platform's services hand their events to the game: any thread may post, and
// the engine runs what was posted on the main thread, between frames, in posting order.
// So a service that answers on a thread of its own never touches game state directly.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/Log.h"

namespace engine {

class MainThreadQueue {
  public:
    /// Safe from any thread: `event` runs at the next drain() on the main thread.
    void post(std::function<void()> event);
    /// Main thread only: runs every event posted before the call, oldest first; events
    /// they post wait for the next drain. An event that throws is logged to `log` and the
    /// others still run. Returns how many ran.
    std::size_t drain(Log& log);
    /// Events waiting for the next drain (any thread).
    std::size_t pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> events_;
};

}  // namespace engine
