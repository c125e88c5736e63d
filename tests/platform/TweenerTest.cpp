/*
 * Checks the tweener by starting tweens on scene objects, stepping the fixture's clock by hand and
 * reading the objects back. Each test gets its own engine, whose scene, tweener and clock advance
 * together, and durations are chosen to end on known frames at sixty a second. Two parameterized
 * suites run the same checks over several kinds of tween: one on reaching the target in time, the
 * other on sequences of stops. The remaining tests cover easing, splines, destruction, cancelling,
 * pausing, delays and the order of callbacks.
 */
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Tweener;
using engine::Vec2;
using enginetest::EngineTest;

using Trace = std::vector<std::string>;

// The tolerance absorbs float rounding, which grows when a world target is turned into local
// coordinates and back. Tests that demand exact landing compare with EXPECT_EQ instead.
void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Each kind, started on an object under a rotated and scaled parent, must reach exactly
// its target on the frame where its duration is reached, not a frame earlier.
struct KindCase {
    std::string name;
    // Returns the handle so that the test can attach its callback. Whatever the kind, delay and
    // repeats included, the tween must take 0.5 s in all, because the test steps exactly that
    // long.
    std::function<engine::TweenHandle(Tweener&, SceneObject&)> start;
    std::function<void(const SceneObject&)> expectTarget;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the engine fixture with the parameter interface, since a fixture that already derives from
// another test class cannot use TestWithParam as well.
class TweenKindTest : public EngineTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TweenKindTest, ReachesItsTargetWhenItsTimeIsUp) {
    auto& parent = engine.scene.create("parent");
    parent.setLocalPosition({1, 2});
    parent.setLocalRotation(30);
    // Rotation and uneven scale make local and world axes differ, so a tween that mixed up the two
    // spaces would miss its target.
    parent.setLocalScale({2, 0.5f});
    auto& card = engine.scene.create("card", &parent);
    card.setLocalPosition({3, 4});
    bool done = false;
    GetParam().start(engine.tweener, card).setOnComplete([&] { done = true; });
    // Stops one frame before the end: the tween must still be listed and its callback not yet run.
    // The single frame that follows must finish both.
    advance(0.5 - kFrame);
    EXPECT_FALSE(done);
    EXPECT_TRUE(engine.tweener.isTweening(card));
    frames(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(engine.tweener.isTweening(card));
    GetParam().expectTarget(card);
}

// The cases fill the same 0.5 s in different ways. RotateByRepeated makes four turns of -720
// degrees in 0.125 s each and ends at 4 x -720 = -2880, so the angle is not wrapped. Delayed waits
// 0.25 s and then moves for 0.25 s.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenKindTest,
    ::testing::Values(
        KindCase{"MoveWorld",
                 [](Tweener& t, SceneObject& o) {
                     return t.move(o, {-5, 7}, 0.5);
                 },
                 [](const SceneObject& o) {
                     expectNear(o.worldPosition(), {-5, 7});
                 }},
        KindCase{"MoveWorldX", [](Tweener& t, SceneObject& o) { return t.moveX(o, 9, 0.5); },
                 [](const SceneObject& o) {
                     // Under a rotated parent, moving along world x alone changes both local
                     // coordinates, so the world y has to be checked too.
                     EXPECT_NEAR(o.worldPosition().x, 9, 1e-3);
                     // The other world coordinate stays where it was.
                     SceneObject& p = *o.parent();
                     EXPECT_NEAR(o.worldPosition().y, p.localToWorld({3, 4}).y, 1e-3);
                 }},
        KindCase{"MoveWorldY", [](Tweener& t, SceneObject& o) { return t.moveY(o, -2, 0.5); },
                 [](const SceneObject& o) { EXPECT_NEAR(o.worldPosition().y, -2, 1e-3); }},
        KindCase{"MoveLocalX", [](Tweener& t, SceneObject& o) { return t.moveLocalX(o, 30, 0.5); },
                 [](const SceneObject& o) {
                     expectNear(o.localPosition(), {30, 4});
                 }},
        KindCase{"MoveLocalY", [](Tweener& t, SceneObject& o) { return t.moveLocalY(o, -70, 0.5); },
                 [](const SceneObject& o) {
                     expectNear(o.localPosition(), {3, -70});
                 }},
        KindCase{"RotateZ", [](Tweener& t, SceneObject& o) { return t.rotateZ(o, -30, 0.5); },
                 [](const SceneObject& o) { EXPECT_NEAR(o.localRotation(), -30, 1e-3); }},
        KindCase{"RotateByRepeated",
                 [](Tweener& t, SceneObject& o) { return t.rotateBy(o, -720, 0.125, 4); },
                 [](const SceneObject& o) { EXPECT_NEAR(o.localRotation(), -2880, 1e-2); }},
        KindCase{"Scale",
                 [](Tweener& t, SceneObject& o) {
                     return t.scale(o, {0, 0}, 0.5);
                 },
                 [](const SceneObject& o) {
                     expectNear(o.localScale(), {0, 0});
                 }},
        KindCase{"ScaleX", [](Tweener& t, SceneObject& o) { return t.scaleX(o, 0, 0.5); },
                 [](const SceneObject& o) {
                     expectNear(o.localScale(), {0, 1});
                 }},
        KindCase{"ScaleY", [](Tweener& t, SceneObject& o) { return t.scaleY(o, 0.2f, 0.5); },
                 [](const SceneObject& o) {
                     expectNear(o.localScale(), {1, 0.2f});
                 }},
        KindCase{
            "Spline",
            [](Tweener& t, SceneObject& o) {
                // The first and last points only shape the curve; the object ends on the last but
                // one, (100, 0), and never goes to (200, 200).
                return t.moveSpline(o, {{0, 0}, {10, 10}, {50, 80}, {100, 0}, {200, 200}}, 0.5);
            },
            [](const SceneObject& o) {
                expectNear(o.localPosition(), {100, 0});
            }},
        KindCase{"Delayed",
                 [](Tweener& t, SceneObject& o) { return t.moveLocalX(o, 8, 0.25).setDelay(0.25); },
                 [](const SceneObject& o) {
                     expectNear(o.localPosition(), {8, 4});
                 }}),
    [](const auto& info) { return info.param.name; });

TEST_F(EngineTest, TweensEndExactlyOnAwkwardTargets) {
    auto& card = engine.scene.create("card");
    card.setLocalPosition({0.3f, -7.1f});
    card.setLocalScale({0.7f, 0.7f});
    const engine::Vec2 target{1.37f, 2.47f}, scale{0.33f, 1.1f};
    engine.tweener.move(card, target, 0.5);
    engine.tweener.scale(card, scale, 0.5);
    advance(0.5);
    // Compared exactly. Computing from + (to - from) * 1 in floats can miss the target by a
    // rounding step, so the last frame has to set the target itself. The numbers here have no
    // exact float form, to bring such an error out.
    EXPECT_EQ(card.worldPosition(), target);
    EXPECT_EQ(card.localScale(), scale);
    const std::vector<Vec2> path{{0, 0}, {0.1f, 0.2f}, {3.3f, 1.7f}, {1.37f, 0.72f}, {9, 9}};
    engine.tweener.moveSpline(card, path, 0.5);
    advance(0.5);
    // The last but one point is the curve's end, and the spline too must land on it without
    // rounding.
    EXPECT_EQ(card.localPosition(), path[3]);
}

TEST_F(EngineTest, LinearTweenIsHalfwayAtHalfTimeAndEasingBendsIt) {
    auto& linear = engine.scene.create("linear");
    auto& eased = engine.scene.create("eased");
    engine.tweener.moveLocalX(linear, 100, 1);
    engine.tweener.moveLocalX(eased, 100, 1).setEase(engine::Ease::EaseOutQuad);
    advance(0.5);
    EXPECT_NEAR(linear.localPosition().x, 50, 1e-3);
    // Ease-out quad at half time gives 1 - (1 - 0.5)^2 = 0.75 of the way, so 75 of 100.
    EXPECT_NEAR(eased.localPosition().x, 75, 1e-3);
}

TEST_F(EngineTest, RotateZTurnsTheShortWayRound) {
    auto& card = engine.scene.create("card");
    card.setLocalRotation(350);
    engine.tweener.rotateZ(card, 10, 1);
    advance(0.5);
    // From 350 to 10 the short way is +20, not -340, so half way is 360. The angle may run past
    // 360 and is not folded back to 0.
    EXPECT_NEAR(card.localRotation(), 360, 1e-3);  // through 0, not back through 180
    // Rocking 30 -> -30 passes through 0 as well.
    card.setLocalRotation(30);
    // The first tween has half its second left and would go on writing the same rotation, so it is
    // cancelled before the next one starts.
    engine.tweener.cancelAll(card);
    engine.tweener.rotateZ(card, -30, 1);
    advance(0.5);
    EXPECT_NEAR(card.localRotation(), 0, 1e-3);
}

TEST_F(EngineTest, SplineRunsFromTheSecondToTheLastButOnePoint) {
    auto& card = engine.scene.create("card");
    const std::vector<Vec2> path{{-100, -100}, {0, 0}, {40, 60}, {100, 0}, {300, 300}};
    engine.tweener.moveSpline(card, path, 1);
    frames(1);
    // After one frame of sixty it is barely past the curve's start, far from points[0].
    EXPECT_LT((card.localPosition() - Vec2{0, 0}).length(), 10);
    advance(0.5);
    // A straight line between the curve's ends (0, 0) and (100, 0) would keep y at 0, so a large y
    // shows that the middle point pulls the path.
    EXPECT_GT(card.localPosition().y, 20) << "the middle of the curve bends up through (40, 60)";
    advance(0.5);
    expectNear(card.localPosition(), {100, 0});
}

TEST_F(EngineTest, SplineWithFewPointsRunsThroughAllOfThem) {
    // With two points there are none to spare for shaping, so the curve runs from the first to the
    // last. A single point is returned wherever the curve is sampled.
    engine::Spline two({{0, 0}, {10, 0}});
    expectNear(two.start(), {0, 0});
    expectNear(two.at(0.5f), {5, 0});
    expectNear(two.end(), {10, 0});
    engine::Spline one({{3, 4}});
    expectNear(one.at(0.7f), {3, 4});
}

TEST_F(EngineTest, TweenOfADestroyedObjectIsDroppedWithoutItsCallback) {
    auto& parent = engine.scene.create("figure");
    auto& card = engine.scene.create("card", &parent);
    bool called = false;
    engine.tweener.move(card, {5, 5}, 0.5).setOnComplete([&] { called = true; });
    advance(0.2);
    // Destroying the parent takes the card with it while its tween is under way. The second that
    // follows is long enough for the tween to have ended, so a tween kept by mistake would show
    // itself through the callback.
    engine.scene.destroy(parent);
    advance(1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(engine.tweener.busy());
}

TEST_F(EngineTest, CallbackDestroyingAnotherFinishingTweensObjectSkipsItsCallback) {
    auto& a = engine.scene.create("a");
    auto& b = engine.scene.create("b");
    Trace trace;
    engine.tweener.moveLocalX(a, 1, 0.5).setOnComplete([&] {
        trace.push_back("a");
        // Both tweens finish in this frame and a's callback runs first. By then b's completion is
        // already due, so the tweener has to check that the object still exists before each
        // callback, not just once at the start of the frame.
        engine.scene.destroy(b);
    });
    engine.tweener.moveLocalX(b, 1, 0.5).setOnComplete([&] { trace.push_back("b"); });
    advance(0.5);
    EXPECT_EQ(trace, (Trace{"a"}));
}

TEST_F(EngineTest, SameFrameCompletionsRunInCreationOrderAfterAllHaveMoved) {
    auto& a = engine.scene.create("a");
    auto& b = engine.scene.create("b");
    auto& c = engine.scene.create("c");
    Trace trace;
    // Created in the order c, a, b, with durations that all end in frame 30.
    engine.tweener.moveLocalX(c, 3, 0.5).setOnComplete([&] { trace.push_back("c"); });
    // 0.49 s is first reached in frame 30, as frame 29 is at about 0.483 s. Ordered by end time, a
    // would come first; ordered by when the objects were made, a would again come before c. Only
    // the order in which the tweens were created gives c, a, b.
    engine.tweener.moveLocalX(a, 1, 0.49).setOnComplete([&] {
        // Every tween finishing this frame has already landed.
        EXPECT_EQ(b.localPosition().x, 2);
        trace.push_back("a");
    });
    engine.tweener.moveLocalX(b, 2, 0.5).setOnComplete([&] { trace.push_back("b"); });
    advance(0.5);
    EXPECT_EQ(trace, (Trace{"c", "a", "b"}));
}

TEST_F(EngineTest, ChainedTweensOnTheSameObjectRunOneAfterAnother) {
    auto& card = engine.scene.create("card");
    // The shake of a refused card: each turn starts when the previous one completes.
    const std::vector<float> turns{30, -30, 10, -10, 5, -5, 0};
    std::size_t next = 0;
    std::vector<std::uint64_t> ends;
    // The function hands a copy of itself to each new tween, while the state it works on stays in
    // this test's locals. They must therefore outlive every tween, which the advance below
    // ensures.
    std::function<void()> step = [&] {
        ends.push_back(engine.clock.frameCount());
        if (++next < turns.size()) {
            engine.tweener.rotateZ(card, turns[next], 0.1).setOnComplete(step);
        }
    };
    engine.tweener.rotateZ(card, turns[0], 0.1).setOnComplete(step);
    advance(1);
    // Each turn takes 0.1 s, six frames, and the next starts in the frame that ended the last.
    // Seven turns end at frames 6 to 42; one frame lost at each handover would give 6, 13, 20 and
    // so on.
    EXPECT_EQ(ends, (std::vector<std::uint64_t>{6, 12, 18, 24, 30, 36, 42}));
    EXPECT_NEAR(card.localRotation(), 0, 1e-4);
    EXPECT_FALSE(engine.tweener.isTweening(card));
}

TEST_F(EngineTest, CancelledTweenStopsWhereItIsWithoutCallback) {
    auto& card = engine.scene.create("card");
    bool called = false;
    const auto id =
        engine.tweener.moveLocalX(card, 100, 1).setOnComplete([&] { called = true; }).id();
    advance(0.25);
    engine.tweener.cancel(id);
    EXPECT_FALSE(engine.tweener.isTweening(id));
    advance(1);
    // A quarter of the way to 100, where the cancel found it: cancelling neither jumps to the
    // target nor returns to the start.
    EXPECT_NEAR(card.localPosition().x, 25, 1e-3);
    EXPECT_FALSE(called);
}

TEST_F(EngineTest, PauseAllFreezesRunningTweensButNotLaterOnes) {
    auto& old = engine.scene.create("old");
    auto& fresh = engine.scene.create("fresh");
    bool oldDone = false;
    engine.tweener.moveLocalX(old, 100, 1).setOnComplete([&] { oldDone = true; });
    advance(0.5);
    // Only tweens that exist at this moment are paused; there is no lasting pause state that a
    // later tween would inherit.
    engine.tweener.pauseAll();
    engine.tweener.moveLocalX(fresh, 100, 1);
    EXPECT_TRUE(engine.tweener.busy());
    advance(1);
    EXPECT_NEAR(old.localPosition().x, 50, 1e-3);
    EXPECT_NEAR(fresh.localPosition().x, 100, 1e-3);
    // busy looks only at tweens that can still move, while isTweening also counts paused ones.
    // Code that waits for busy to end is thus not held up by a paused tween.
    EXPECT_FALSE(engine.tweener.busy()) << "only paused tweens are left";
    EXPECT_TRUE(engine.tweener.isTweening(old));
    engine.tweener.resumeAll();
    advance(0.25);
    // The paused second is not caught up: 0.5 s before the pause and 0.25 s after it make 75.
    EXPECT_NEAR(old.localPosition().x, 75, 1e-3);
    advance(0.25);
    EXPECT_TRUE(oldDone);
}

TEST_F(EngineTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    auto& card = engine.scene.create("card");
    engine.tweener.moveLocalX(card, 100, 0.5).setDelay(0.5);
    advance(0.25);
    card.setLocalPosition({60, 0});  // moved meanwhile
    advance(0.25);
    EXPECT_NEAR(card.localPosition().x, 60, 1e-3);
    advance(0.25);
    // The start was read as 60 when the delay ended, so half way to 100 is 80. A start read at
    // creation would have given 50.
    EXPECT_NEAR(card.localPosition().x, 80, 1e-3);
}

TEST_F(EngineTest, ZeroDurationTweenLandsOnTheNextFrame) {
    auto& card = engine.scene.create("card");
    bool done = false;
    engine.tweener.move(card, {1, 1}, 0).setOnComplete([&] { done = true; });
    // Even with no duration the tween must not finish inside the call that starts it, because the
    // callback is attached only afterwards, through the returned handle.
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
    expectNear(card.worldPosition(), {1, 1});
}

// A tween through several stops moves frame for frame as the chain of single tweens, each
// started from the last one's completion, that it stands for; its callback comes once, after
// the last stop, and cancelling it stops the whole sequence.
struct SequenceCase {
    std::string name;
    // One number per stop lets the same list of stops drive every kind of tween.
    std::function<engine::TweenHandle(Tweener&, SceneObject&, float to, double seconds)> start;
    std::function<float(const SceneObject&)> read;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenSequenceTest : public EngineTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(TweenSequenceTest, MovesAsTheChainOfSingleTweensItStandsFor) {
    const SequenceCase& c = GetParam();
    // Steps shorter than a frame, and ones that do not end on a frame, included.
    const std::vector<std::pair<float, double>> stops{{30, 0.01},  {-30, 0.1}, {10, 0.1},
                                                      {-10, 0.25}, {170, 0.3}, {0, 0.1}};
    auto& chained = engine.scene.create("chained");
    auto& sequenced = engine.scene.create("sequenced");
    // The callback keeps k by value but chain by reference, so chain has to stay alive until the
    // last tween has completed. The call with k past the last stop ends the recursion.
    std::function<void(std::size_t)> chain = [&](std::size_t k) {
        if (k == stops.size()) return;
        c.start(engine.tweener, chained, stops[k].first, stops[k].second)
            .setOnComplete([&chain, k] { chain(k + 1); });
    };
    chain(0);
    int completions = 0;
    engine::TweenHandle sequence =
        c.start(engine.tweener, sequenced, stops[0].first, stops[0].second);
    for (std::size_t k = 1; k < stops.size(); ++k) sequence.then(stops[k].first, stops[k].second);
    // The callback is attached after all the stops have been added and still belongs to the
    // sequence as a whole, not to its first stop.
    sequence.setOnComplete([&] { ++completions; });
    // The stops add up to 0.86 s, about 52 frames; the limit of 60 ends the loop even if a tween
    // never finishes.
    for (int frame = 0; frame < 60; ++frame) {
        // Compared exactly, frame by frame. The sequence must therefore begin each stop from the
        // same value and in the same frame as the chain, with no time carried over from a stop
        // that ended between frames.
        EXPECT_EQ(c.read(sequenced), c.read(chained)) << "frame " << frame;
        EXPECT_EQ(completions, 0) << "frame " << frame;
        frames(1);
        // Leaves the loop right after the last frame, before the check that completions is still 0
        // could run again.
        if (!engine.tweener.isTweening(chained)) break;
    }
    EXPECT_FALSE(engine.tweener.isTweening(chained));
    EXPECT_FALSE(engine.tweener.isTweening(sequenced));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(c.read(sequenced), c.read(chained));
}

TEST_P(TweenSequenceTest, CancellingItStopsEveryStop) {
    const SequenceCase& c = GetParam();
    auto& card = engine.scene.create("card");
    bool done = false;
    engine::TweenHandle sequence = c.start(engine.tweener, card, 10, 0.1).then(20, 0.1);
    sequence.setOnComplete([&] { done = true; });
    // 0.15 s lies in the middle of the second stop, so cancelling by the handle's id must reach a
    // stop added with then.
    advance(0.15);
    const float where = c.read(card);
    engine.tweener.cancel(sequence.id());
    advance(0.5);
    EXPECT_EQ(c.read(card), where);
    EXPECT_FALSE(done);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenSequenceTest,
    ::testing::Values(SequenceCase{"rotateZ",
                                   [](Tweener& t, SceneObject& o, float to, double s) {
                                       return t.rotateZ(o, to, s);
                                   },
                                   [](const SceneObject& o) { return o.localRotation(); }},
                      SequenceCase{"moveLocalX",
                                   [](Tweener& t, SceneObject& o, float to, double s) {
                                       return t.moveLocalX(o, to, s);
                                   },
                                   [](const SceneObject& o) { return o.localPosition().x; }},
                      SequenceCase{"scale",
                                   [](Tweener& t, SceneObject& o, float to, double s) {
                                       // Both axes take the stop's one number, so reading y alone
                                       // is enough.
                                       return t.scale(o, {to, to}, s);
                                   },
                                   [](const SceneObject& o) { return o.localScale().y; }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
