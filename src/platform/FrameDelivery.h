#pragma once
// A delivery on the main thread, timed in game time: what the headless runner and the
// tests use (a seed and a script replay exactly) and what a build without threads uses.

#include "platform/MainThreadQueue.h"
#include "platform/Scheduler.h"
#include "platform/ServiceDelivery.h"

namespace engine {

class FrameDelivery : public ServiceDelivery {
  public:
    /// Both must outlive the delivery.
    FrameDelivery(Scheduler& scheduler, MainThreadQueue& queue)
        : scheduler_(scheduler), queue_(queue) {}
    /// The event is posted on the first frame at or after `seconds` of game time from now
    /// and runs at the drain of the frame after.
    void after(double seconds, std::function<void()> event) override;

  private:
    Scheduler& scheduler_;
    MainThreadQueue& queue_;
};

}  // namespace engine
