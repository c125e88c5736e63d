// The pacing on the browser's animation frames (no interval of its own; the window's, one
// sixtieth of a second apart, is checked through the window's loop): a frame only when one is
// due, at most a tenth of a second of game time a frame.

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

TEST_F(FramePacerTest, AnIdleSceneWaitsForItsNextTimedCallOrTheIdleTick) {
    EXPECT_EQ(due(10), 0);  // nothing is on the screen yet
    frame(10);
    EXPECT_EQ(pacer.framesDrawn(), 1u);
    EXPECT_NEAR(due(10.02), FramePacer::kIdleTick - 0.02, 1e-9);
    engine.scheduler.invoke(nullptr, "soon", 0.05, [] {});
    EXPECT_NEAR(due(10.02), 0.03, 1e-9);
    EXPECT_EQ(due(10.05), 0);

    engine.tweener.move(tile, {3, 0}, 10);  // something moves: every animation frame
    EXPECT_EQ(due(10.001), 0);
    frame(10.001);
    EXPECT_EQ(pacer.framesDrawn(), 2u);
}

TEST_F(FramePacerTest, AFrameIsFedTheTimeSinceTheLastButAtMostATenthOfASecond) {
    frame(10);
    EXPECT_NEAR(engine.clock.deltaTime(), FramePacer::kMaxFrameTime, 1e-9);  // the first
    frame(10.016);
    EXPECT_NEAR(engine.clock.deltaTime(), 0.016, 1e-9);
    frame(13);  // a tab the browser held back
    EXPECT_DOUBLE_EQ(engine.clock.deltaTime(), FramePacer::kMaxFrameTime);
}

}  // namespace
