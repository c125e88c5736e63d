#pragma once
// Runs timed routines, named delayed and repeating calls, and per-frame updates, all in
// game time. Everything is owned by an optional scene object; destroying the owner stops
// its routines, calls and updates. Within a frame: updates first (in adding order), then
// the due routines and calls in the order they were started. A routine or call never runs
// twice in one frame, and one that is due is never resumed in the frame that scheduled it
// (a routine started during a frame runs to its first wait at once, then waits for a later
// frame). Stopping or cancelling from inside a routine or call (itself included) is safe.
// Routines run whether or not their owner is active; only per-frame updates need it active.
// A routine awaiting a tween is resumed by the tweener instead (see Routine.h).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/RoutineHandle.h"

namespace engine {

class SceneObject;

class Scheduler {
  public:
    /// A wait of s started at time t resumes on the first frame with time >= t + s - kEpsilon.
    static constexpr double kEpsilon = Clock::kEpsilon;

    Scheduler(const Clock& clock, Log& log) : clock_(clock), log_(log) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs the routine at once up to its first wait and keeps it until it ends.
    RoutineHandle start(SceneObject* owner, Routine routine);

    /// Calls fn once, `delay` seconds from now, under (owner, name).
    void invoke(SceneObject* owner, std::string name, double delay, std::function<void()> fn);
    /// Calls fn `delay` seconds from now, then every `interval` seconds (at most once a frame;
    /// an interval of 0 or less means every frame).
    void invokeRepeating(SceneObject* owner, std::string name, double delay, double interval,
                         std::function<void()> fn);
    /// Cancels every pending call under (owner, name).
    void cancelInvoke(SceneObject* owner, const std::string& name);
    bool isInvoking(SceneObject* owner, const std::string& name) const;

    /// The game time at which a per-frame update next has something to do; empty when it
    /// only reacts to changes (which bring frames of their own).
    using UpdateDue = std::function<std::optional<double>()>;
    /// Calls fn every frame while the owner (if any) is active in the hierarchy; `due` tells
    /// an idle front end when to run a frame for it. Returns an id.
    std::uint64_t addUpdate(SceneObject* owner, std::function<void()> fn, UpdateDue due = {});
    void removeUpdate(std::uint64_t id);

    /// One frame at the clock's current time (the engine calls this).
    void update();
    /// Drops everything owned by `owner` (the engine calls this when it is destroyed).
    void forget(SceneObject& owner);

    /// The earliest game time at which a routine, call or active update wants to run; empty
    /// when none.
    std::optional<double> nextWakeTime() const;
    /// Number of live routines (for tests and diagnostics).
    std::size_t routineCount() const;

    // Used by RoutineHandle and the routine's awaitables.
    void stop(std::uint64_t id);
    bool running(std::uint64_t id) const;
    /// Resumes at once the routine if it is still waiting for the end of `tween`.
    void wake(std::uint64_t id, std::uint64_t tween);
    double now() const { return clock_.time(); }
    std::uint64_t frame() const { return clock_.frameCount(); }

  private:
    struct Entry {
        SceneObject* owner = nullptr;
        Routine::Handle routine;    // a routine, or else a call:
        std::string name;           // the call's name
        double due = 0;             // the call's time
        std::uint64_t sleptAt = 0;  // the call's frame of creation or last run
        double interval = -1;       // < 0: a one-off call
        std::function<void()> fn;
        bool dead = false;  // stopped or finished; removed after the frame
        int resuming = 0;   // > 0 while the routine's code runs
    };
    /// A call; interval < 0 for a one-off.
    void schedule(SceneObject* owner, std::string name, double delay, double interval,
                  std::function<void()> fn);
    bool isDue(const Entry& entry, double now) const;
    void resume(std::uint64_t id, Entry& entry);
    void kill(Entry& entry);
    void sweep();

    const Clock& clock_;
    Log& log_;
    std::map<std::uint64_t, Entry> entries_;  // id order = start order
    struct Update {
        SceneObject* owner;
        std::function<void()> fn;
        UpdateDue due;
    };
    std::map<std::uint64_t, Update> updates_;
    std::uint64_t nextId_ = 1;
    int iterating_ = 0;
};

}  // namespace engine
