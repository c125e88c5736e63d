#pragma once
// A timed routine: a C++20 coroutine that the Scheduler runs across frames.
//
//     engine::Routine dealCards(Engine& e) {
//         co_await e.wait(0.5);       // resumes on the first frame at or after now + 0.5 s
//         co_await engine::NextFrame{};
//     }
//     e.scheduler.start(&owner, dealCards(e));
//
// Inside a routine one may await a Wait, a NextFrame, or a RoutineHandle (resumes in the
// first later frame that finds that routine ended: the frame it ended in when it was started
// earlier than the awaiting one, else the next). A routine's coroutine frame must not refer to
// anything that dies before it: write routines as member or free functions taking their
// arguments by value, not as capturing lambdas.
//
// A routine may also await a tween, `co_await e.tweener.move(card, slot, 0.2);`: it resumes
// inside the tweener's update of the frame the tween reaches its end, where the tween's
// completion callback runs (just after it, in creation order with the frame's other
// completions), so a chain of callbacks rewritten as awaits keeps its frames. A tween that dies
// without reaching its end (cancelled, or its object destroyed) ends the routine at that await
// as `stop()` does, at once: it is never resumed and its frame is freed. Awaiting a tween that
// no longer runs (isTweening is false: it ended, was cancelled or was never started) ends the
// routine in the same way. Stopping an awaiting routine leaves its tween running.

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/Coroutine.h"
#include "platform/RoutineHandle.h"
#include "platform/TweenHandle.h"

namespace engine {

class Scheduler;

/// Await to pause for `seconds` of game time (0 or less: until the next frame).
struct Wait {
    double seconds = 0;
};

/// Await to pause until the next frame.
struct NextFrame {};

// Discarding one unstarted drops its steps unrun, which is never meant.
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// What the scheduler knows about a suspended routine: when it wants to resume.
    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint64_t id = 0;        // the scheduler's id of this routine
        double wakeTime = 0;         // resume on the first frame with time >= wakeTime
        std::uint64_t sleptAt = 0;   // frame in which it last suspended; resumes later only
        std::uint64_t awaiting = 0;  // id of a routine to outlive first; 0 for none
        TweenId awaitedTween = 0;    // a tween whose end resumes it (the tweener wakes it)
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(RoutineHandle other);
        std::suspend_always await_transform(TweenHandle tween);
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    /// A routine never started is destroyed unrun.
    ~Routine();

    /// Hands the coroutine to the scheduler (which then owns it).
    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace engine
