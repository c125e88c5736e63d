/*
 * Plants throwing callbacks in the engine's callback sites and checks that the exception ends up
 * as one readable error line while the rest of the engine carries on. The parameterized test
 * arranges one site per case, then runs half a second with a tween and an update counter beside it
 * as witnesses. Clicks and focus changes get tests of their own, because they are set off by a
 * direct call and not by stepping frames.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

using engine::SceneObject;
using enginetest::EngineTest;

// Game code that throws from any engine callback is logged and the engine goes on: the
// same frame still moves tweens and later handlers still run.
struct ThrowCase {
    std::string name;
    // Hooks the thrower into one callback site, and must make sure that it fires within the 0.5 s
    // the test runs.
    std::function<void(engine::Engine&, std::function<void()> thrower)> arrange;
    std::string logged;  // the start of the error line
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in place of the raw
// bytes of the struct.
void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << c.name;
}

// EngineTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ThrowingHandlerTest : public EngineTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowingHandlerTest, IsLoggedAndTheFrameGoesOn) {
    auto& mover = engine.scene.create("mover");
    engine.tweener.moveLocalX(mover, 100, 1);
    GetParam().arrange(engine, [] { throw std::runtime_error("bad index"); });
    int laterUpdates = 0;
    // Registered after the arranged callback, so in the Update case it stands behind the thrower.
    // One call per frame for 0.5 s makes 30.
    engine.scheduler.addUpdate(nullptr, [&] { ++laterUpdates; });
    advance(0.5);
    EXPECT_NEAR(mover.localPosition().x, 50, 1e-3) << "tweens kept moving";
    EXPECT_EQ(laterUpdates, 30);
    const auto lines = engine.log.take();
    // Stops here on an empty log, as the checks below index the first line. Only that line is
    // examined, because a callback that repeats can log many times.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].level, engine::Log::Level::Error);
    EXPECT_EQ(lines[0].text.rfind(GetParam().logged, 0), 0u) << lines[0].text;
    EXPECT_NE(lines[0].text.find("bad index"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Sites, ThrowingHandlerTest,
    ::testing::Values(
        ThrowCase{"Update",
                  [](engine::Engine& e, auto thrower) { e.scheduler.addUpdate(nullptr, thrower); },
                  "Error: per-frame update: "},
        ThrowCase{"TimedCall",
                  [](engine::Engine& e, auto thrower) {
                      // The first call is due at once and further ones every 0.1 s, so the thrower
                      // runs several times during the test.
                      e.scheduler.invokeRepeating(nullptr, "timer", 0, 0.1, thrower);
                  },
                  "Error: timed call timer: "},
        ThrowCase{"TweenCompletion",
                  [](engine::Engine& e, auto thrower) {
                      e.tweener.scale(e.scene.create("card"), {0, 0}, 0.1).setOnComplete(thrower);
                  },
                  "Error: tween completion: "},
        ThrowCase{"ClipEnd",
                  [](engine::Engine& e, auto thrower) {
                      auto& a = e.scene.create("glow").addAnimator();
                      // The clip has no pose function, as only reaching its end at 0.1 s matters
                      // here.
                      a.addClip({"Glow", 0.1, false, nullptr});
                      a.onClipEnd("Glow", thrower);
                      a.play("Glow");
                  },
                  "Error: animator of glow: "},
        ThrowCase{"BackKey",
                  [](engine::Engine& e, auto thrower) {
                      e.input.addBackListener(thrower);
                      e.input.pressBack();
                  },
                  "Error: back key listener: "}),
    [](const auto& info) { return info.param.name; });

TEST_F(EngineTest, ThrowingClickHandlerIsLoggedAndThePressStillCounts) {
    auto& ui = engine.scene.create("ui");
    ui.addCanvas();
    auto& button = engine.scene.create("UndoButton", &ui);
    button.addImage();
    button.addButton().addListener([] { throw std::out_of_range("no move"); });
    EXPECT_TRUE(engine.pressObject(button));
    // The same button is pressed again by screen point, the middle of the fixture's 1920 x 1080
    // screen. Both ways report the press as taken though the handler threw, and each logs its own
    // line.
    EXPECT_TRUE(engine.press({960, 540}));
    const auto lines = engine.log.take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Error: click on UndoButton: no move");
}

TEST_F(EngineTest, ThrowingFocusListenerDoesNotStopTheOthers) {
    int heard = 0;
    // The thrower is added first, so the count of 1 shows that the listener behind it was still
    // reached.
    engine.application.addFocusListener([](bool) { throw std::runtime_error("save failed"); });
    engine.application.addFocusListener([&](bool) { ++heard; });
    engine.setFocus(false);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(engine.log.take().at(0).text, "Error: focus listener: save failed");
}

}  // namespace
