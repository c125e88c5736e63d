/*
 * Drives a panel's animator and the engine's particles and tweens frame by frame, and checks
 * poses, end handlers and the exact frame on which a clip ends. A trigger set on the animator
 * waits until a frame consumes it; that frame poses the clip at time zero, later frames advance
 * it, and reaching its length fires the end handler. The handlers write to a shared trace, which
 * the tests read to learn what ended and when. The opening handler also disables the animator, so
 * a test that goes on to another clip must enable it again.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

using engine::AnimationClip;
using engine::SceneObject;
using enginetest::EngineTest;

using Trace = std::vector<std::string>;

// A panel with the usual opening and closing clips: the scale grows 0 -> 1 when opening
// and shrinks 1 -> 0 when closing; each clip's end fires the panel's handler.
class PanelAnimatorTest : public EngineTest {
  protected:
    // Each clip gives its name, its length in seconds, whether it loops, and a function that poses
    // the object for a clip time t. The end handlers store the frame number so that tests can
    // check timing to the frame.
    PanelAnimatorTest() {
        animator.addClip({"open", 0.5, false, [](SceneObject& o, double t) {
                              const auto s = static_cast<float>(t / 0.5);
                              o.setLocalScale({s, s});
                          }});
        animator.addClip({"close", 0.25, false, [](SceneObject& o, double t) {
                              const auto s = static_cast<float>(1 - t / 0.25);
                              o.setLocalScale({s, s});
                          }});
        animator.addClip({"glow", 1, true, [](SceneObject& o, double t) {
                              o.setLocalRotation(static_cast<float>(t * 360));
                          }});
        animator.addTrigger("Open", "open");
        animator.addTrigger("Close", "close");
        animator.addTrigger("Glow", "glow");
        animator.onClipEnd("open", [this] {
            trace.push_back("opened at " + std::to_string(engine.clock.frameCount()));
            animator.enabled = false;  // the open panel is no longer driven by its animator
        });
        animator.onClipEnd("close", [this] {
            trace.push_back("closed at " + std::to_string(engine.clock.frameCount()));
            panel.setActive(false);
        });
    }
    // Order matters here: the base class has already built the engine, the animator reference
    // needs the panel, and the constructor body uses both.
    SceneObject& panel = engine.scene.create("panel");
    engine::Animator& animator = panel.addAnimator();
    Trace trace;
};

// The first frame only poses at t = 0, so the 0.5 s clip ends 30 frames later: frame 1, then 15
// frames to half scale at frame 16, then 15 more to frame 31.
TEST_F(PanelAnimatorTest, TriggerStartsItsClipAndTheEndFiresItsHandler) {
    animator.setTrigger("Open");
    EXPECT_TRUE(animator.isPlaying());
    EXPECT_TRUE(engine.busy());
    frames(1);  // consumes the trigger: first pose
    EXPECT_EQ(animator.currentClip(), "open");
    EXPECT_NEAR(panel.localScale().x, 0, 1e-6);
    advance(0.25);
    EXPECT_NEAR(panel.localScale().x, 0.5, 1e-4);
    advance(0.25);
    EXPECT_EQ(trace, (Trace{"opened at 31"}));
    EXPECT_NEAR(panel.localScale().x, 1, 1e-6);
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_FALSE(engine.busy());
}

TEST_F(PanelAnimatorTest, DisabledAnimatorRemembersTriggersButDoesNotAdvance) {
    animator.setTrigger("Open");
    advance(1);
    ASSERT_FALSE(animator.enabled);
    animator.setTrigger("Close");
    advance(1);
    EXPECT_NEAR(panel.localScale().x, 1, 1e-6) << "nothing moves while disabled";
    EXPECT_EQ(trace.size(), 1u);
    // By now 120 frames have passed. Frame 121 consumes the remembered trigger, and the 0.25 s
    // clip takes 15 more, which gives 136.
    animator.enabled = true;  // closing enables the animator and fires the trigger
    advance(0.5);
    EXPECT_EQ(trace.back(), "closed at 136");
    EXPECT_FALSE(panel.activeSelf());
}

// After 10 frames the clip stands at 9/60 s. The 60 inactive frames must not count, or the trace
// would already hold an entry; once active again, the 21 frames still needed fit into the 30
// given.
TEST_F(PanelAnimatorTest, InactiveObjectHoldsItsClip) {
    animator.setTrigger("Open");
    frames(10);
    panel.setActive(false);
    advance(1);
    EXPECT_TRUE(trace.empty());
    panel.setActive(true);
    advance(0.5);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(PanelAnimatorTest, TriggersAreTakenOneAFrameAndUnknownOnesAreDropped) {
    animator.setTrigger("Nope");
    animator.setTrigger("Open");
    animator.setTrigger("Open");  // already waiting: a flag, not a count
    // The unknown trigger uses up this whole frame, so the known one behind it starts its clip a
    // frame later.
    frames(1);
    EXPECT_EQ(animator.currentClip(), "");
    frames(1);
    EXPECT_EQ(animator.currentClip(), "open");
    advance(1);
    EXPECT_EQ(trace.size(), 1u);
    // The opening handler switched the animator off. Without this line the next second would stay
    // quiet whether or not the reset withdrew the trigger.
    animator.enabled = true;
    animator.setTrigger("Close");
    animator.resetTrigger("Close");
    advance(1);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(PanelAnimatorTest, LoopingClipWrapsAndNeverEnds) {
    animator.setTrigger("Glow");
    frames(1);
    advance(1.25);
    // 1.25 s into a 1 s loop wraps to 0.25 s, and 0.25 * 360 is 90 degrees.
    EXPECT_NEAR(panel.localRotation(), 90, 1e-2);
    EXPECT_TRUE(animator.isPlaying());
    EXPECT_TRUE(trace.empty());
}

// The handler destroys the very object whose animator is calling it. Afterwards the fixture's
// panel and animator references dangle, so the checks go through the scene only.
TEST_F(PanelAnimatorTest, EndHandlerMayDestroyTheObject) {
    animator.onClipEnd("close", [this] { engine.scene.destroy(panel); });
    animator.play("close");
    advance(0.5);
    EXPECT_EQ(engine.scene.find("panel"), nullptr);
    EXPECT_TRUE(engine.scene.animated().empty());
}

TEST_F(EngineTest, ParticleBurstFliesFadesAndEnds) {
    auto& sparks = engine.scene.create("sparks");
    auto& system = sparks.addParticleSystem();
    system.settings.burstCount = 12;
    system.settings.duration = 0.5;
    // Equal limits take the chance out of the lifetime, so all 12 particles expire together at
    // 0.75 s.
    system.settings.lifetimeMin = system.settings.lifetimeMax = 0.75;
    system.settings.gravity = 0;
    system.play();
    EXPECT_EQ(system.particles().size(), 12u);
    EXPECT_TRUE(engine.busy());
    advance(0.5);
    ASSERT_EQ(system.particles().size(), 12u);
    for (const auto& p : system.particles()) {
        // With no gravity a particle covers at least its lowest speed times 0.5 s; the 1 is slack.
        EXPECT_GT(p.position.length(), system.settings.speedMin * 0.5f - 1);
        EXPECT_LT(p.color.a, 1);
    }
    // The 0.5 s duration is over, but the system still counts as playing while particles are
    // alive.
    EXPECT_TRUE(system.isPlaying());
    advance(0.25);
    EXPECT_TRUE(system.particles().empty());
    EXPECT_FALSE(system.isPlaying());
    EXPECT_FALSE(engine.busy());
    system.play();
    system.clear();
    system.stop();
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(PanelAnimatorTest, TheAnimationPaceShortensClipsThatEndAndLeavesLoopsAlone) {
    struct Case {
        double pace;
        // Pace 0.5 turns the 0.5 s clip into 0.25 s, or 15 frames plus the posing one: 16. Pace 0
        // leaves the posing frame and one that ends the clip: 2.
        std::uint64_t endFrame;  // counted from the trigger (its first frame only poses)
    };
    for (const Case c : {Case{0.5, 16}, Case{0, 2}}) {
        trace.clear();
        // Needed in each round, because the end of the previous opening disabled the animator.
        animator.enabled = true;
        engine.setAnimationPace(c.pace);
        const std::uint64_t start = engine.clock.frameCount();
        animator.setTrigger("Open");
        frames(40);
        ASSERT_EQ(trace.size(), 1u) << c.pace;
        EXPECT_EQ(trace.front(), "opened at " + std::to_string(start + c.endFrame)) << c.pace;
    }
    engine.setAnimationPace(0);
    animator.enabled = true;
    animator.setTrigger("Glow");
    frames(1);
    advance(0.25);
    EXPECT_NEAR(panel.localRotation(), 90, 0.5) << "a loop keeps its own time";
}

TEST_F(EngineTest, TheAnimationPaceScalesTweensStartedAfterIt) {
    SceneObject& card = engine.scene.create("card");
    engine.setAnimationPace(0.5);
    engine.tweener.move(card, {10, 0}, 1.0);
    engine.setAnimationPace(1);  // a tween already running keeps its own duration
    // The pace of 0.5 made this 1 s move last 0.5 s, so it is complete after 30 frames. If the
    // pace were read anew each frame, the card would be only about halfway, near 5.
    advance(0.5);
    EXPECT_NEAR(card.worldPosition().x, 10, 1e-4);
    EXPECT_DOUBLE_EQ(engine.paced(0.2), 0.2);
    engine.setAnimationPace(0);
    EXPECT_DOUBLE_EQ(engine.paced(0.2), 0);
    engine.tweener.move(card, {0, 0}, 3.0);
    frames(1);
    EXPECT_NEAR(card.worldPosition().x, 0, 1e-6) << "instant: done on the next frame";
}

}  // namespace
