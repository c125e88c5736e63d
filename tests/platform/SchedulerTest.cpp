/*
 * Runs the engine's scheduler through coroutine routines, named delayed and repeating calls, and
 * per-frame updates. A test starts its work on the fixture's engine, steps simulated time with
 * frames() or advance(), and compares the recorded trace or frame numbers with exact expectations.
 * Helper routines that report do so through pointers to locals of the test, so those locals must
 * stay alive while the routine can still run. Expected numbers count frames of 1/60 s: 0.1 s is 6
 * frames, 0.5 s is 30.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

using engine::Engine;
using engine::Routine;
using engine::RoutineHandle;
using enginetest::EngineTest;

using Trace = std::vector<std::string>;

// Records, at each step, the frame in which it ran.
Routine waitThenMark(Engine& e, double seconds, std::vector<std::uint64_t>* frames) {
    // This runs inside engine.start, before the first suspension, so the first entry is the
    // starting frame and the gap between the two entries is the wait measured in frames.
    frames->push_back(e.clock.frameCount());
    co_await Engine::wait(seconds);
    frames->push_back(e.clock.frameCount());
}

struct WaitCase {
    double seconds;
    // Has to be at least 1, because the test steps resumeFrame - 1 frames first and then one more.
    std::uint64_t resumeFrame;  // frames of 1/60 s, counted from the start
};

class WaitTest : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, ResumesOnTheFirstFrameAtOrAfterTheWait) {
    std::vector<std::uint64_t> frames;
    engine.start(nullptr, waitThenMark(engine, GetParam().seconds, &frames));
    ASSERT_EQ(frames, (std::vector<std::uint64_t>{0})) << "runs at once up to its first wait";
    // The local vector hides the fixture's frames() method, hence this->. For the 0.5 s case this
    // steps 29 frames, and the single frame below is the 30th.
    this->frames(static_cast<int>(GetParam().resumeFrame) - 1);
    EXPECT_EQ(frames.size(), 1u) << "still waiting one frame early";
    this->frames(1);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, GetParam().resumeFrame}));
}

// Waits round up to whole frames, with one frame as the least: 0.02 s is 1.2 frames and ends in
// frame 2. The waits that fall exactly on a frame, such as 0.1 s on frame 6, would catch a
// rounding error that made them resume a frame late.
INSTANTIATE_TEST_SUITE_P(FrameBoundaries, WaitTest,
                         ::testing::Values(WaitCase{0.5, 30},      // 30 * (1/60) reaches 0.5
                                           WaitCase{0.0, 1},       // a zero wait is a frame
                                           WaitCase{-1.0, 1},      // so is a negative one
                                           WaitCase{1.0 / 60, 1},  // exactly one frame
                                           WaitCase{0.02, 2},      // just over one frame
                                           WaitCase{0.1, 6}, WaitCase{3.5, 210}));

TEST_F(EngineTest, WaitStartedInsideAFrameCountsFromThatFrame) {
    std::vector<std::uint64_t> frames;
    frames.reserve(4);
    // The call fires in frame 6 and starts the routine there, which records 6 at once. Its own 0.1
    // s is then counted from frame 6 and ends in frame 12.
    engine.scheduler.invoke(nullptr, "later", 0.1,
                            [&] { engine.start(nullptr, waitThenMark(engine, 0.1, &frames)); });
    advance(0.1);
    ASSERT_EQ(frames, (std::vector<std::uint64_t>{6}));
    advance(0.1);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{6, 12}));
}

// Pushes name0, name1 and so on, 0.1 s apart, then the end mark. With count 0 it never suspends
// and finishes inside start. The name is taken by value so that the coroutine frame owns it; a
// reference to the caller's temporary string would dangle after the first wait.
Routine steps(Trace* trace, std::string name, int count) {
    for (int i = 0; i < count; ++i) {
        trace->push_back(name + std::to_string(i));
        co_await Engine::wait(0.1);
    }
    trace->push_back(name + "end");
}

TEST_F(EngineTest, StoppedRoutineNeverResumesAndEndsItsHandle) {
    Trace trace;
    RoutineHandle handle = engine.start(nullptr, steps(&trace, "a", 3));
    // Three frames in, halfway through the first wait of six.
    advance(0.05);
    EXPECT_TRUE(handle.running());
    handle.stop();
    EXPECT_FALSE(handle.running());
    advance(1);
    // The next step was due in frame 6 and the clock is now well past it, so its absence shows
    // that the pending wait was dropped.
    EXPECT_EQ(trace, (Trace{"a0"}));
    handle.stop();  // stopping again is harmless
    EXPECT_EQ(engine.scheduler.routineCount(), 0u);
}

TEST_F(EngineTest, RoutineFinishingWithoutWaitsIsNotRunning) {
    Trace trace;
    // With no waits the routine completes within start, so the handle returned already belongs to
    // a finished routine.
    RoutineHandle handle = engine.start(nullptr, steps(&trace, "a", 0));
    EXPECT_EQ(trace, (Trace{"aend"}));
    EXPECT_FALSE(handle.running());
    // A default handle refers to no routine and must still be able to answer.
    EXPECT_FALSE(RoutineHandle{}.running());
}

// Takes a pointer to the handle, not a copy, because the victim is started and assigned only after
// this routine has begun. The pointer is first read after the wait, when the handle has been
// filled in.
Routine stopper(RoutineHandle* victim, Trace* trace) {
    co_await Engine::wait(0.1);
    victim->stop();
    trace->push_back("stopped");
    co_await Engine::wait(0.1);
    trace->push_back("stopper end");
}

TEST_F(EngineTest, RoutineStopsAnotherDueInTheSameFrame) {
    Trace trace;
    RoutineHandle victim;
    // The stopper starts first, so it runs first in the frame where both are due.
    engine.start(nullptr, stopper(&victim, &trace));
    victim = engine.start(nullptr, steps(&trace, "v", 5));
    advance(0.3);
    // Both waits end in frame 6. The stopper runs first there, so v1 must not appear although the
    // victim was due in that very frame. The stopper itself goes on to frame 12.
    EXPECT_EQ(trace, (Trace{"v0", "stopped", "stopper end"}));
    EXPECT_FALSE(victim.running());
}

Routine selfStopper(RoutineHandle* self, Trace* trace) {
    co_await Engine::wait(0.1);
    // The routine is executing at this point, so its frame cannot be freed under it; the stop
    // takes effect when it next suspends.
    self->stop();
    trace->push_back("after stop");  // runs on to the next await
    co_await Engine::wait(0.1);
    trace->push_back("never");
}

TEST_F(EngineTest, RoutineStoppingItselfEndsAtItsNextAwait) {
    Trace trace;
    RoutineHandle self;
    // The handle is assigned only when start returns. That is early enough, since the routine does
    // not read it until its 0.1 s wait is over.
    self = engine.start(nullptr, selfStopper(&self, &trace));
    advance(1);
    EXPECT_EQ(trace, (Trace{"after stop"}));
    EXPECT_FALSE(self.running());
    EXPECT_EQ(engine.scheduler.routineCount(), 0u);
}

Routine parent(Engine& e, Trace* trace) {
    trace->push_back("parent start");
    // The child runs up to its own first wait within this call, which is why c0 comes before the
    // parent's next mark.
    RoutineHandle child = e.start(nullptr, steps(trace, "c", 2));
    trace->push_back("parent after start");
    co_await child;
    trace->push_back("parent after child at " + std::to_string(e.clock.frameCount()));
}

TEST_F(EngineTest, RoutineStartedInsideARoutineRunsAtOnceAndCanBeAwaited) {
    Trace trace;
    engine.start(nullptr, parent(engine, &trace));
    EXPECT_EQ(trace, (Trace{"parent start", "c0", "parent after start"}));
    advance(0.5);
    // The child ends in frame 12 (two waits of 0.1 s); the parent resumes one frame later.
    EXPECT_EQ(trace, (Trace{"parent start", "c0", "parent after start", "c1", "cend",
                            "parent after child at 13"}));
}

// Everything before the wait runs inside the caller's start. When the victim is that caller, it is
// stopped while it is still on the call stack.
Routine stopsAtOnce(RoutineHandle* victim, Trace* trace) {
    victim->stop();
    trace->push_back("child stopped parent");
    co_await Engine::wait(0.1);
    trace->push_back("child end");
}

Routine startsItsStopper(Engine& e, RoutineHandle* self, Trace* trace) {
    co_await Engine::wait(0.1);
    e.start(nullptr, stopsAtOnce(self, trace));  // stops this routine while it runs
    trace->push_back("parent runs on to its await");
    co_await Engine::wait(0.1);
    trace->push_back("never");
}

TEST_F(EngineTest, RoutineStoppedByOneItStartedEndsSafelyAtItsNextAwait) {
    Trace trace;
    RoutineHandle parentHandle;
    parentHandle = engine.start(nullptr, startsItsStopper(engine, &parentHandle, &trace));
    advance(0.5);
    // The child is not ended along with the routine that started it: it begins in frame 6 and its
    // wait ends in frame 12, although the parent has stopped by then.
    EXPECT_EQ(trace, (Trace{"child stopped parent", "parent runs on to its await", "child end"}));
    EXPECT_FALSE(parentHandle.running());
    EXPECT_EQ(engine.scheduler.routineCount(), 0u);
}

Routine spawner(Engine& e, Trace* trace) {
    co_await Engine::wait(0.1);
    e.start(nullptr, steps(trace, "s", 1));
    trace->push_back("spawner end");
}

TEST_F(EngineTest, RoutineStartedDuringAFrameWaitsItsFullTime) {
    Trace trace;
    engine.start(nullptr, spawner(engine, &trace));
    advance(0.1);
    EXPECT_EQ(trace, (Trace{"s0", "spawner end"}));
    // The spawned routine began in frame 6 and is due in frame 12, so this goes up to frame 11. A
    // wait counted from an earlier frame would already have ended here.
    advance(0.1 - kFrame);
    EXPECT_EQ(trace.size(), 2u);
    frames(1);
    EXPECT_EQ(trace.back(), "send");
}

Routine thrower(Engine&) {
    // The wait makes the exception arise when the scheduler resumes the routine, not inside the
    // test's call to start.
    co_await Engine::wait(0.1);
    throw std::runtime_error("broken step");
}

TEST_F(EngineTest, RoutineErrorIsLoggedAndEndsOnlyThatRoutine) {
    Trace trace;
    RoutineHandle bad = engine.start(nullptr, thrower(engine));
    engine.start(nullptr, steps(&trace, "ok", 2));
    advance(0.5);
    EXPECT_FALSE(bad.running());
    // The throw comes in frame 6 and this routine's last step in frame 12, so the scheduler has
    // kept going after the error.
    EXPECT_EQ(trace.back(), "okend");
    const auto lines = engine.log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::Log::Level::Error);
    EXPECT_NE(lines[0].text.find("broken step"), std::string::npos);
}

TEST_F(EngineTest, DestroyingTheOwnerStopsItsRoutinesCallsAndUpdates) {
    Trace trace;
    auto& owner = engine.scene.create("owner");
    auto& child = engine.scene.create("child", &owner);
    // The routine belongs to the child, while the call and the update below belong to the parent.
    // Destroying the parent has to end all three.
    RoutineHandle mine = engine.start(&child, steps(&trace, "mine", 5));
    // A null owner ties the routine to no object, so it runs to its end after the destruction.
    engine.start(nullptr, steps(&trace, "other", 1));
    int calls = 0, updates = 0;
    engine.scheduler.invokeRepeating(&owner, "tick", 0, 0.1, [&] { ++calls; });
    engine.scheduler.addUpdate(&owner, [&] { ++updates; });
    advance(0.05);
    // The counts are compared with themselves later, so the test does not depend on how many calls
    // fit into the first three frames.
    const int callsBefore = calls, updatesBefore = updates;
    engine.scene.destroy(owner);
    EXPECT_FALSE(mine.running());
    EXPECT_FALSE(engine.scheduler.isInvoking(&owner, "tick"));
    advance(1);
    EXPECT_EQ(calls, callsBefore);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(trace, (Trace{"mine0", "other0", "otherend"}));
    // A routine asked of an object already destroyed never runs.
    auto& doomed = engine.scene.create("doomed");
    // Within this bracket the destroyed object still exists, so its address can be handed to
    // start, which has to refuse it.
    engine.scene.beginDispatch();
    engine.scene.destroy(doomed);
    EXPECT_FALSE(engine.start(&doomed, steps(&trace, "late", 1)).running());
    engine.scene.endDispatch();
    // Not even late0 was pushed: a refused routine does not run the part before its first wait
    // either.
    EXPECT_EQ(trace.size(), 3u);
}

Routine destroysItsOwner(Engine& e, engine::SceneObject* owner, Trace* trace) {
    co_await Engine::wait(0.1);
    // Destroying the owner stops this routine while it is executing, so, as when a routine stops
    // itself, it runs on to its next await and ends there.
    e.scene.destroy(*owner);
    trace->push_back("destroyed owner");
    co_await Engine::wait(0.1);
    trace->push_back("never");
}

TEST_F(EngineTest, RoutineMayDestroyItsOwnOwner) {
    Trace trace;
    auto& owner = engine.scene.create("owner");
    engine.start(&owner, destroysItsOwner(engine, &owner, &trace));
    advance(1);
    EXPECT_EQ(trace, (Trace{"destroyed owner"}));
    // Looked up by name because the owner reference must not be used once the object is destroyed.
    EXPECT_EQ(engine.scene.find("owner"), nullptr);
}

TEST_F(EngineTest, InvokeRunsOnceAfterItsDelay) {
    int calls = 0;
    engine.scheduler.invoke(nullptr, "once", 0.5, [&] { ++calls; });
    EXPECT_TRUE(engine.scheduler.isInvoking(nullptr, "once"));
    // Goes to frame 29, one short of the 30 that make 0.5 s.
    advance(0.5 - kFrame);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(engine.scheduler.isInvoking(nullptr, "once"));
    advance(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineTest, InvokeRepeatingKeepsItsPaceUntilCancelled) {
    auto& owner = engine.scene.create("clock");
    std::vector<std::uint64_t> at;
    // First at once (the next frame), then on the schedule t = 1, 2, 3 s: a late first
    // call does not shift the later ones.
    engine.scheduler.invokeRepeating(&owner, "timer", 0, 1,
                                     [&] { at.push_back(engine.clock.frameCount()); });
    advance(3.5);
    EXPECT_EQ(at, (std::vector<std::uint64_t>{1, 60, 120, 180}));
    // The next call was due in frame 240. The two seconds that follow run from frame 210 to 330,
    // so a call that survived would show up.
    engine.scheduler.cancelInvoke(&owner, "timer");
    advance(2);
    EXPECT_EQ(at.size(), 4u);
}

TEST_F(EngineTest, CancelInvokeMatchesOwnerAndName) {
    auto& a = engine.scene.create("a");
    auto& b = engine.scene.create("b");
    Trace trace;
    engine.scheduler.invoke(&a, "go", 0.1, [&] { trace.push_back("a go"); });
    engine.scheduler.invoke(&b, "go", 0.1, [&] { trace.push_back("b go"); });
    engine.scheduler.invoke(&a, "other", 0.1, [&] { trace.push_back("a other"); });
    // Of the other two calls, one shares only the name and one only the owner. Both must survive,
    // so the cancel has to match the pair.
    engine.scheduler.cancelInvoke(&a, "go");
    advance(0.2);
    EXPECT_EQ(trace, (Trace{"b go", "a other"}));
}

TEST_F(EngineTest, RepeatingCallMayCancelItself) {
    int calls = 0;
    engine.scheduler.invokeRepeating(nullptr, "self", 0.1, 0.1, [&] {
        // The entry is cancelled while its own callback is running, so the scheduler must cope
        // with losing it mid-call. Without the cancel, 2 s would give 20 calls.
        if (++calls == 3) engine.scheduler.cancelInvoke(nullptr, "self");
    });
    advance(2);
    EXPECT_EQ(calls, 3);
}

// NaN makes every ordered comparison false, so a deadline computed from it could never come due,
// or a repeat could loop without end inside one frame. The expected result is that a NaN delay or
// wait lasts one frame, and a NaN interval gives one call per frame.
TEST_F(EngineTest, NonsenseTimesNeitherHangNorFlood) {
    std::vector<std::uint64_t> once, repeating;
    std::vector<std::uint64_t> waited;
    engine.scheduler.invoke(nullptr, "nan delay", std::nan(""),
                            [&] { once.push_back(engine.clock.frameCount()); });
    engine.scheduler.invokeRepeating(nullptr, "nan interval", 0, std::nan(""),
                                     [&] { repeating.push_back(engine.clock.frameCount()); });
    engine.start(nullptr, waitThenMark(engine, std::nan(""), &waited));
    frames(3);
    EXPECT_EQ(once, (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(repeating, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(waited, (std::vector<std::uint64_t>{0, 1}));
}

TEST_F(EngineTest, UpdatesRunEveryFrameOnlyWhileTheOwnerIsActive) {
    auto& owner = engine.scene.create("panel");
    int updates = 0;
    const auto id = engine.scheduler.addUpdate(&owner, [&] { ++updates; });
    frames(3);
    owner.setActive(false);
    frames(3);
    owner.setActive(true);
    frames(1);
    // Three frames before the owner was switched off and one after it came back. The three frames
    // in between are skipped, not made up for later.
    EXPECT_EQ(updates, 4);
    engine.scheduler.removeUpdate(id);
    frames(2);
    EXPECT_EQ(updates, 4);
}

TEST_F(EngineTest, NextWakeTimeIsTheEarliestDeadline) {
    // With nothing scheduled there is no time to report, and the result is empty rather than zero.
    EXPECT_FALSE(engine.nextWakeTime().has_value());
    Trace trace;
    engine.scheduler.invoke(nullptr, "late", 2, [] {});
    engine.start(nullptr, steps(&trace, "r", 1));  // waits 0.1
    ASSERT_TRUE(engine.nextWakeTime().has_value());
    EXPECT_NEAR(*engine.nextWakeTime(), 0.1, 1e-9);
    advance(0.2);
    // The routine ended in frame 6, so only the call is left. The value is a point in game time,
    // not time remaining: 2.0, although just 1.8 s are still to go.
    EXPECT_NEAR(*engine.nextWakeTime(), 2.0, 1e-9);
}

Routine outlive(RoutineHandle other, std::vector<std::uint64_t>* frames, const Engine* e) {
    co_await other;
    frames->push_back(e->clock.frameCount());
}

TEST_F(EngineTest, ARoutineAwaitingAnotherWantsThatOnesTimeNotNow) {
    std::vector<std::uint64_t> frames;
    const RoutineHandle first = engine.start(nullptr, waitThenMark(engine, 1.0, &frames));
    engine.start(nullptr, outlive(first, &frames, &engine));
    ASSERT_TRUE(engine.nextWakeTime().has_value());
    EXPECT_NEAR(*engine.nextWakeTime(), 1.0, 1e-9) << "now would keep an idle window spinning";
    advance(1.0);
    // The second 60 comes from the awaiting routine. The awaited one was started first and runs
    // first in frame 60, so the other finds it finished in the same frame. Where a parent awaits a
    // child it started itself, the awaiting routine is the older one and resumes a frame later.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 60, 60}));
    EXPECT_FALSE(engine.nextWakeTime().has_value());
}

}  // namespace
