// The pacing on the browser's animation frames (no interval of its own; the window's, one
// sixtieth of a second apart, is checked through the window's loop): a frame only when one is
// due, game time in step with real time across an idle sleep, at most a tenth of a second of
// it a frame while something moves.

#include <gtest/gtest.h>

#include "frontend/core/FramePacer.h"
#include "support/BareEngine.h"

namespace {

using frontend::FramePacer;

class FramePacerTest : public ::testing::Test {
  protected:
    FramePacerTest() {
        tile.addImage();
        pacer.start(10, FramePacer::kMaxFrameTime);
    }
    /// Runs a frame at `now`, drawing it when it has changed.
    void frame(double now) {
        pacer.runFrame(now);
        if (pacer.changed()) pacer.drawn();
    }
    double due(double now) const { return pacer.secondsUntilDue(now, pacer.changed()); }

    BareEngine bare;
    engine::Engine& engine = bare.engine;
    engine::SceneObject& tile = engine.scene.create("tile");
    FramePacer pacer{engine, 0};
};

TEST_F(FramePacerTest, AnIdleSceneWaitsForItsNextTimedCallOrTimedCheck) {
    EXPECT_EQ(due(10), 0);  // nothing is on the screen yet
    frame(10);
    EXPECT_EQ(pacer.framesDrawn(), 1u);
    EXPECT_EQ(due(10.02), FramePacer::kNever);
    engine.scheduler.invoke(nullptr, "soon", 0.05, [] {});
    EXPECT_NEAR(due(10.02), 0.03, 1e-9);
    EXPECT_EQ(due(10.05), 0);
    engine.scheduler.cancelInvoke(nullptr, "soon");
    const double checkAt = engine.clock.time() + 0.5;
    engine.scheduler.addUpdate(nullptr, [] {}, [checkAt] { return checkAt; });
    EXPECT_NEAR(due(10.1), 0.4, 1e-9);

    engine.tweener.move(tile, {3, 0}, 10);  // something moves: every animation frame
    EXPECT_EQ(due(10.001), 0);
    frame(10.001);
    EXPECT_EQ(pacer.framesDrawn(), 2u);
}

TEST_F(FramePacerTest, AFrameIsFedTheTimeSinceTheLastButAtMostATenthOfASecondWhileAnythingMoves) {
    frame(10);
    EXPECT_NEAR(engine.clock.deltaTime(), FramePacer::kMaxFrameTime, 1e-9);  // the first
    frame(10.016);
    EXPECT_NEAR(engine.clock.deltaTime(), 0.016, 1e-9);
    frame(13);  // an idle sleep: game time keeps up
    EXPECT_NEAR(engine.clock.deltaTime(), 2.984, 1e-9);

    engine.scheduler.invoke(nullptr, "later", 1, [] {});
    frame(16);  // held back past a timed call: no more than a tenth of a second beyond it
    EXPECT_NEAR(engine.clock.deltaTime(), 1 + FramePacer::kMaxFrameTime, 1e-9);
    engine.tweener.move(tile, {3, 0}, 10);
    frame(19);  // a tab the browser held back while a card moved
    EXPECT_DOUBLE_EQ(engine.clock.deltaTime(), FramePacer::kMaxFrameTime);
}

TEST_F(FramePacerTest, InputAfterAnIdleSleepFindsGameTimeCaughtUp) {
    frame(10);
    const double before = engine.clock.time();
    EXPECT_FALSE(pacer.catchUp(10.05));  // frames this close need none
    EXPECT_EQ(engine.clock.time(), before);
    EXPECT_TRUE(pacer.catchUp(12));
    EXPECT_NEAR(engine.clock.time(), before + 2, 1e-9);
}

}  // namespace
