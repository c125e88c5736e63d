// Routines that wait for tweens: they must keep the frames and the order of completion
// callbacks, and a tween that never reaches its end must end the routine, not leave it
// suspended.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

using engine::Engine;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::TweenHandle;
using enginetest::EngineTest;

using Trace = std::vector<std::string>;

// Tags a mark with the current frame, as in landed@30, so one comparison checks both order and
// timing.
std::string at(const Engine& e, const std::string& what) {
    return what + "@" + std::to_string(e.clock.frameCount());
}

// Sets a flag when the routine's frame is freed, wherever it was suspended.
struct FrameFreed {
    // Points to a bool in the test. It must outlive the coroutine frame, because the destructor
    // writes through it.
    bool* freed;
    ~FrameFreed() { *freed = true; }
};

// The refused card's shake written both ways: each turn starts where the previous ends.
const std::vector<float> kTurns{30, -30, 10, -10, 5, -5, 0};
// One time for each turn in kTurns, by index. The first is shorter than a frame and ends in frame
// 1; each later one adds 6 frames, giving 7, 13, 19, 25, 31 and 37.
const std::vector<double> kTurnTimes{0.01, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};

// Each completion starts the next turn by calling this function again with step + 1. The calls do
// not nest deeper and deeper, because each callback runs in a later frame. The lambda holds the
// engine and the card by reference, so both must live until the last turn ends.
void shakeByCallbacks(Engine& e, SceneObject& card, Trace* trace, std::size_t step = 0) {
    // Checked on entry, so the final mark is pushed in the same frame as the last turn's
    // completion.
    if (step == kTurns.size()) {
        trace->push_back(at(e, "callbacks done"));
        return;
    }
    e.tweener.rotateZ(card, kTurns[step], kTurnTimes[step]).setOnComplete([&e, &card, trace, step] {
        trace->push_back(at(e, "callback turn " + std::to_string(step)));
        shakeByCallbacks(e, card, trace, step + 1);
    });
}

Routine shakeByAwaits(Engine& e, SceneObject& card, Trace* trace) {
    for (std::size_t step = 0; step < kTurns.size(); ++step) {
        // The routine goes on inside the completion of this tween, so the next turn is created in
        // the same frame, as in the callback version.
        co_await e.tweener.rotateZ(card, kTurns[step], kTurnTimes[step]);
        trace->push_back(at(e, "await turn " + std::to_string(step)));
    }
    trace->push_back(at(e, "awaits done"));
}

TEST_F(EngineTest, AwaitedChainKeepsTheFramesAndOrderOfACallbackChain) {
    auto& a = engine.scene.create("a");
    auto& b = engine.scene.create("b");
    Trace trace;
    // Started one after the other, the two chains create their tweens in turns, so each
    // frame's completions must alternate: callback first, then the routine.
    shakeByCallbacks(engine, a, &trace);
    engine.start(nullptr, shakeByAwaits(engine, b, &trace));
    advance(1);
    Trace expected;
    // Frame 37 is left out here because the strict alternation breaks there: each chain pushes its
    // last turn and its done mark together before the other gets its turn.
    const std::vector<int> ends{1, 7, 13, 19, 25, 31};
    for (std::size_t step = 0; step < ends.size(); ++step) {
        const std::string frame = "@" + std::to_string(ends[step]);
        expected.push_back("callback turn " + std::to_string(step) + frame);
        expected.push_back("await turn " + std::to_string(step) + frame);
    }
    for (const char* last :
         {"callback turn 6@37", "callbacks done@37", "await turn 6@37", "awaits done@37"}) {
        expected.push_back(last);
    }
    EXPECT_EQ(trace, expected);
    EXPECT_NEAR(b.localRotation(), 0, 1e-4);
    EXPECT_EQ(engine.scheduler.routineCount(), 0u);
}

// The handle and the name are taken by value, so the coroutine frame keeps its own copies while it
// is suspended.
Routine awaitThenMark(Engine& e, TweenHandle tween, std::string name, Trace* trace) {
    co_await tween;
    trace->push_back(at(e, name));
}

Routine markAfterWait(Engine& e, double seconds, std::string name, Trace* trace) {
    co_await Engine::wait(seconds);
    trace->push_back(at(e, name));
}

TEST_F(EngineTest, AwaitResumesAmongTheFramesCompletionsAfterEveryTweenHasMoved) {
    auto& a = engine.scene.create("a");
    auto& b = engine.scene.create("b");
    auto& c = engine.scene.create("c");
    Trace trace;
    engine.tweener.moveLocalX(a, 1, 0.5).setOnComplete([&] { trace.push_back(at(engine, "a")); });
    TweenHandle bMove = engine.tweener.moveLocalX(b, 2, 0.5);
    // Set before the routines start waiting. Awaiting a tween must not replace its callback, which
    // runs ahead of them.
    bMove.setOnComplete([&] { trace.push_back(at(engine, "b callback")); });
    engine.tweener.moveLocalX(c, 3, 0.5).setOnComplete([&] { trace.push_back(at(engine, "c")); });
    // Two routines on one tween, and a timed routine due in the same frame: routines run
    // before tweens move, so it comes first.
    engine.start(nullptr, awaitThenMark(engine, bMove, "b first", &trace));
    engine.start(nullptr, awaitThenMark(engine, bMove, "b second", &trace));
    engine.start(nullptr, markAfterWait(engine, 0.5, "timed", &trace));
    EXPECT_NEAR(engine.nextWakeTime().value(), 0.5, 1e-9) << "an awaiting routine wants no time";
    advance(0.5 - kFrame);
    EXPECT_TRUE(trace.empty());
    frames(1);
    // Completions follow creation order a, b, c. The callback of b and both routines waiting on it
    // run in b's turn, in the order they were added, before c gets its own.
    EXPECT_EQ(trace,
              (Trace{"timed@30", "a@30", "b callback@30", "b first@30", "b second@30", "c@30"}));
}

enum class Loss { Cancel, CancelAll, DestroyObject, DestroyParent };

struct LossCase {
    const char* name;
    Loss loss;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter in
// its messages.
void PrintTo(const LossCase& c, std::ostream* os) {
    *os << c.name;
}

class AwaitedTweenLostTest : public EngineTest, public ::testing::WithParamInterface<LossCase> {
  protected:
    // The card is a child of parent, so destroying the parent takes the card and its tween along.
    // Cancel goes by the id of the tween, CancelAll by the object.
    void lose(SceneObject& parent, SceneObject& card, TweenHandle tween) {
        switch (GetParam().loss) {
            case Loss::Cancel:
                engine.tweener.cancel(tween.id());
                break;
            case Loss::CancelAll:
                engine.tweener.cancelAll(card);
                break;
            case Loss::DestroyObject:
                engine.scene.destroy(card);
                break;
            case Loss::DestroyParent:
                engine.scene.destroy(parent);
                break;
        }
    }
};

Routine awaitOnce(Engine& e, TweenHandle tween, bool* freed, Trace* trace) {
    // Declared before the await so that it lives in the suspended frame. The flag is set both when
    // the routine finishes and when its frame is destroyed while waiting; the trace tells the two
    // apart.
    FrameFreed guard{freed};
    co_await tween;
    trace->push_back(at(e, "resumed"));
}

TEST_P(AwaitedTweenLostTest, EndsTheRoutineAtOnceAndForGood) {
    auto& parent = engine.scene.create("parent");
    auto& card = engine.scene.create("card", &parent);
    auto& other = engine.scene.create("other");
    Trace trace;
    bool freed = false;
    TweenHandle flight = engine.tweener.moveLocalX(card, 10, 0.5);
    RoutineHandle waiter = engine.start(nullptr, awaitOnce(engine, flight, &freed, &trace));
    // A routine waiting on another tween is not touched.
    bool otherFreed = false;
    engine.start(nullptr,
                 awaitOnce(engine, engine.tweener.moveLocalX(other, 1, 0.5), &otherFreed, &trace));
    advance(0.25);
    lose(parent, card, flight);
    // No frame is stepped between the loss and these checks, so the routine has to end within the
    // call that lost the tween.
    EXPECT_FALSE(waiter.running());
    EXPECT_TRUE(freed) << "the frame is freed then, not left suspended";
    advance(1);
    // This one mark comes from the untouched routine, whose tween lands in frame 30. The lost one
    // would have added a second.
    EXPECT_EQ(trace, (Trace{"resumed@30"}));
    EXPECT_TRUE(otherFreed);
    EXPECT_EQ(engine.scheduler.routineCount(), 0u);
}

// The last argument turns each case's name into the test name, so the names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Ways, AwaitedTweenLostTest,
                         ::testing::Values(LossCase{"Cancel", Loss::Cancel},
                                           LossCase{"CancelAll", Loss::CancelAll},
                                           LossCase{"DestroyObject", Loss::DestroyObject},
                                           LossCase{"DestroyParent", Loss::DestroyParent}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, AwaitedTweenCancelledByAnEarlierCompletionOfItsFrameEndsTheRoutine) {
    auto& a = engine.scene.create("a");
    auto& b = engine.scene.create("b");
    Trace trace;
    bool freed = false;
    // Created after b's tween, a's completes after it: b's routine has already run then.
    TweenHandle bMove = engine.tweener.moveLocalX(b, 1, 0.5);
    // By the time this runs, the routine waiting on b has finished, and cancelling a completed
    // tween must change nothing.
    engine.tweener.moveLocalX(a, 1, 0.5).setOnComplete([&] { engine.tweener.cancel(bMove.id()); });
    RoutineHandle waiter = engine.start(nullptr, awaitOnce(engine, bMove, &freed, &trace));
    advance(1);
    EXPECT_EQ(trace, (Trace{"resumed@30"}));
    // Now the other way round: the canceller ends first, in the same frame.
    trace.clear();
    freed = false;
    // Now the tween of a is created first. Both end in frame 90, where this callback cancels b's
    // tween before its completion has had its turn, so the waiting routine is ended instead of
    // resumed.
    engine.tweener.moveLocalX(a, 5, 0.5).setOnComplete([&] { engine.tweener.cancelAll(b); });
    waiter = engine.start(nullptr,
                          awaitOnce(engine, engine.tweener.moveLocalX(b, 5, 0.5), &freed, &trace));
    advance(1);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(freed);
    EXPECT_FALSE(waiter.running());
}

Routine awaitTwice(Engine& e, SceneObject& card, TweenHandle stale, bool* freed, Trace* trace) {
    FrameFreed guard{freed};
    co_await e.tweener.moveLocalX(card, 1, 0.1);
    trace->push_back(at(e, "first"));
    // The stale tween will not complete again, so waiting for it would last for ever. The routine
    // is ended here and its frame freed.
    co_await stale;
    trace->push_back(at(e, "never"));
}

TEST_F(EngineTest, AwaitingATweenThatNoLongerRunsEndsTheRoutineThere) {
    auto& card = engine.scene.create("card");
    Trace trace;
    // Ended, cancelled, and asked of an object already on its way out.
    TweenHandle ended = engine.tweener.moveLocalX(card, 1, 0.05);
    TweenHandle cancelled = engine.tweener.moveLocalX(card, 1, 5).setDelay(1);
    engine.tweener.cancel(cancelled.id());
    advance(0.1);
    auto& doomed = engine.scene.create("doomed");
    // Keeps the destroyed object in existence long enough to ask for a tween on it; the handle
    // that comes back belongs to no running tween.
    engine.scene.beginDispatch();
    engine.scene.destroy(doomed);
    TweenHandle neverStarted = engine.tweener.moveLocalX(doomed, 1, 0.1);
    engine.scene.endDispatch();
    for (TweenHandle stale : {ended, cancelled, neverStarted}) {
        bool freed = false;
        RoutineHandle routine =
            engine.start(nullptr, awaitTwice(engine, card, stale, &freed, &trace));
        advance(0.5);
        EXPECT_TRUE(freed);
        EXPECT_FALSE(routine.running());
    }
    // The rounds start in frames 6, 36 and 66, and the first await takes 6 frames in each. The
    // mark after the stale await is missing in all three.
    EXPECT_EQ(trace, (Trace{"first@12", "first@42", "first@72"}));
}

TEST_F(EngineTest, StoppingAnAwaitingRoutineLeavesItsTweenToLand) {
    auto& owner = engine.scene.create("owner");
    auto& card = engine.scene.create("card");
    Trace trace;
    bool freed = false, ownedFreed = false;
    TweenHandle flight = engine.tweener.moveLocalX(card, 10, 0.5);
    flight.setOnComplete([&] { trace.push_back(at(engine, "landed")); });
    RoutineHandle stopped = engine.start(nullptr, awaitOnce(engine, flight, &freed, &trace));
    // The second routine waits on the same tween but ends through its owner, so stopping by handle
    // and stopping by destruction are both covered.
    engine.start(&owner, awaitOnce(engine, flight, &ownedFreed, &trace));
    advance(0.25);
    stopped.stop();
    engine.scene.destroy(owner);
    EXPECT_TRUE(freed);
    EXPECT_TRUE(ownedFreed);
    advance(0.5);
    // The tween is independent of the routines waiting on it: its callback still runs in frame 30,
    // and neither routine adds a mark.
    EXPECT_EQ(trace, (Trace{"landed@30"}));
    EXPECT_NEAR(card.localPosition().x, 10, 1e-4);
}

Routine throwsAfterTween(Engine& e, SceneObject& card) {
    co_await e.tweener.moveLocalX(card, 1, 0.5);
    // Thrown while the completion of the tween is resuming the routine, so the error has to be
    // caught there or it would cut off the completions still to come in that frame.
    throw std::runtime_error("broken landing");
}

TEST_F(EngineTest, ErrorAfterAnAwaitIsLoggedAndTheFramesOtherCompletionsRun) {
    auto& a = engine.scene.create("a");
    auto& b = engine.scene.create("b");
    Trace trace;
    // Starting the routine creates its tween before the one on b. The throw therefore comes first
    // in frame 30, and the callback of b shows that the frame carried on.
    RoutineHandle bad = engine.start(nullptr, throwsAfterTween(engine, a));
    engine.tweener.moveLocalX(b, 1, 0.5).setOnComplete([&] { trace.push_back("b"); });
    advance(0.5);
    EXPECT_EQ(trace, (Trace{"b"}));
    EXPECT_FALSE(bad.running());
    const auto lines = engine.log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("broken landing"), std::string::npos);
}

}  // namespace
