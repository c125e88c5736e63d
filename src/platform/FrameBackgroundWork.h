#pragma once
// Background work on the main thread: each work takes one step a frame.

#include <map>
#include <memory>

#include "platform/BackgroundWork.h"
#include "platform/MainThreadQueue.h"
#include "platform/Scheduler.h"

namespace engine {

class FrameBackgroundWork : public BackgroundWork {
  public:
    /// Both must outlive this.
    FrameBackgroundWork(Scheduler& scheduler, MainThreadQueue& queue)
        : scheduler_(scheduler), queue_(queue) {}
    ~FrameBackgroundWork() override;
    FrameBackgroundWork(const FrameBackgroundWork&) = delete;
    FrameBackgroundWork& operator=(const FrameBackgroundWork&) = delete;

    /// The first step runs on the next frame.
    std::uint64_t start(Step step, std::function<void()> done) override;
    void cancel(std::uint64_t ticket) override;

  private:
    struct Work {
        Step step;
        std::function<void()> done;
        bool cancelled = false;
    };
    static std::string callName(std::uint64_t ticket);

    Scheduler& scheduler_;
    MainThreadQueue& queue_;
    using Works = std::map<std::uint64_t, std::shared_ptr<Work>>;
    // Works started and not yet told done; shared with the posted ends, which may outlive
    // this.
    std::shared_ptr<Works> works_ = std::make_shared<Works>();
    std::uint64_t nextTicket_ = 1;
};

}  // namespace engine
