#pragma once
// Refers to a started routine without owning it; stays safe to use after it ended.

#include <cstdint>

namespace engine {

class Scheduler;

class RoutineHandle {
  public:
    RoutineHandle() = default;
    RoutineHandle(Scheduler* scheduler, std::uint64_t id) : scheduler_(scheduler), id_(id) {}

    /// Stops the routine and destroys its coroutine frame (a routine stopping itself runs on
    /// to its next co_await). No-op when it already ended.
    void stop() const;
    /// True until the routine finished or was stopped.
    bool running() const;
    std::uint64_t id() const { return id_; }

  private:
    Scheduler* scheduler_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace engine
