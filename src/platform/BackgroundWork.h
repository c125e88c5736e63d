#pragma once
// Long work cut into bounded steps, done beside the game: on a worker thread where there
// are threads (the window), else a step a frame on the main thread (the page, the headless
// runner and the tests, where a seed and a script still replay exactly). Either way the
// end is told on the main thread, between frames, through the engine's MainThreadQueue.

#include <cstdint>
#include <functional>

namespace engine {

class BackgroundWork {
  public:
    /// A step does a bounded piece of the work and says whether the work is finished.
    /// It may run on another thread: it must touch only what it owns.
    using Step = std::function<bool()>;

    virtual ~BackgroundWork() = default;
    /// Runs `step` until it returns true, then posts `done` to the main thread. Returns a
    /// ticket for cancel(). Several works take turns, a step each.
    virtual std::uint64_t start(Step step, std::function<void()> done) = 0;
    /// Main thread only: the work stops after the step under way, and its `done` never
    /// runs, even when already posted. An unknown or finished ticket is ignored.
    virtual void cancel(std::uint64_t ticket) = 0;
};

}  // namespace engine
