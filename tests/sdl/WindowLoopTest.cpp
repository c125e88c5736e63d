// The main loop: draws only when something changed or moves, sleeps until the game's next
// timed call or an event, keeps game time with real time, caps the frame time, and its developer switches (screenshot, exit).

#include <cairo.h>

#include <filesystem>

#include "WindowFixture.h"
#include "frontend/sdl/WindowLoop.h"

namespace {

using sdl::LoopOptions;
using sdl::WindowLoop;

// Puts an opaque blue 300 by 300 tile on a canvas, so a frame has something to draw and to change.
// Each test builds its own WindowLoop, because settings and listeners may have to be in place
// first.
class WindowLoopTest : public sdltest::WindowTest {
  protected:
    WindowLoopTest() {
        canvas.addCanvas();
        tile.setSize({300, 300});
        tile.addImage().setColor({0, 0, 1, 1});
    }
    // Members are initialised in declaration order, after the base class has built the engine. The
    // canvas must stay above the tile, whose initialiser takes its address as the parent.
    engine::SceneObject& canvas = engine.scene.create("canvas");
    engine::SceneObject& tile = engine.scene.create("tile", &canvas);
};

TEST_F(WindowLoopTest, AnIdleSceneIsDrawnOnceAndAgainOnlyAfterAChange) {
    WindowLoop loop(window, engine, device);
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(loop.framesDrawn(), 1u);
    EXPECT_EQ(loop.secondsUntilDue(), frontend::FramePacer::kNever);  // asleep until an event

    tile.image()->setColor({1, 0, 0, 1});
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(loop.framesDrawn(), 2u);
    EXPECT_EQ(loop.secondsUntilDue(), frontend::FramePacer::kNever);
}

TEST_F(WindowLoopTest, AHiddenWindowDrawsNothingUntilItShowsAgain) {
    WindowLoop loop(window, engine, device);
    ASSERT_TRUE(loop.step());
    SDL_HideWindow(window.handle());
    // A changed colour and a running move are both pending, and either would cause a draw in a
    // visible window. The count staying at 1 shows that being hidden outweighs them.
    tile.image()->setColor({1, 0, 0, 1});
    engine.tweener.move(tile, {3, 0}, 10);
    ASSERT_TRUE(loop.step());
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(loop.framesDrawn(), 1u);
    EXPECT_GT(loop.secondsUntilDue(), 2 * WindowLoop::kFrameInterval);  // the idle pace

    // Nothing else is changed here, so the second frame comes from showing the window with the
    // held-back changes still pending.
    SDL_ShowWindow(window.handle());
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(loop.framesDrawn(), 2u);
}

TEST_F(WindowLoopTest, SomethingMovingIsDrawnEveryFrame) {
    WindowLoop loop(window, engine, device);
    ASSERT_TRUE(loop.step());
    engine.tweener.move(tile, {3, 0}, 10);
    // The first step drew one frame and each of these five draws another, which makes 6. The move
    // has to outlast the steps, or the scene would fall idle and the count stop short.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(loop.step());
    EXPECT_EQ(loop.framesDrawn(), 6u);
}

TEST_F(WindowLoopTest, AnIdleLoopWakesForTheNextTimedCall) {
    WindowLoop loop(window, engine, device);
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(loop.secondsUntilDue(), frontend::FramePacer::kNever);
    bool called = false;
    engine.scheduler.invoke(nullptr, "soon", 0.03, [&] { called = true; });
    // The call was scheduled from outside a step, so the due time has to be worked out afresh,
    // falling from kNever to at most 0.03. One step is then enough to wait for the call and run
    // it.
    EXPECT_LE(loop.secondsUntilDue(), 0.03);
    ASSERT_TRUE(loop.step());
    EXPECT_TRUE(called);
}

// Never finishes: it counts a pass, then gives control back until a later frame. It writes through
// the pointer at each resume, so the counter must live as long as the engine is stepped.
engine::Routine everyFrame(int* frames) {
    for (;;) {
        ++*frames;
        co_await engine::Engine::wait(0);
    }
}

TEST_F(WindowLoopTest, ARoutineDueEveryFrameGetsFramesNoFasterThanTheDrawingPace) {
    WindowLoop loop(window, engine, device);
    ASSERT_TRUE(loop.step());
    int frames = 0;
    engine.start(nullptr, everyFrame(&frames));
    const double start = engine.clock.time();
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(loop.step());
    // Six steps have at least five full intervals between them. The factor 0.9 leaves a tenth for
    // timer inaccuracy, so the bound is 4.5 intervals.
    EXPECT_GE(engine.clock.time() - start, 5 * WindowLoop::kFrameInterval * 0.9);
    EXPECT_GE(frames, 5);
}

TEST_F(WindowLoopTest, AResizedWindowResizesTheSceneAndIsDrawnAgain) {
    WindowLoop loop(window, engine, device);
    ASSERT_TRUE(loop.step());
    SDL_SetWindowSize(window.handle(), 500, 700);
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(engine.scene.screenWidth(), window.pixelSize().width);
    EXPECT_EQ(engine.scene.screenHeight(), window.pixelSize().height);
    // The window was sized in window units but the scene is measured in pixels, so the density
    // converts 700 before the comparison.
    EXPECT_EQ(window.pixelSize().height, static_cast<int>(700 * window.pixelDensity()));
    EXPECT_EQ(loop.framesDrawn(), 2u);
}

TEST_F(WindowLoopTest, AStalledWindowFeedsTheEngineAtMostATenthOfASecondWhileSomethingMoves) {
    WindowLoop loop(window, engine, device);
    ASSERT_TRUE(loop.step());
    // The move keeps the loop from being idle, which is what makes the frame cap apply. The 300 ms
    // stall is three times the cap, so an uncapped frame would fail the upper bound.
    engine.tweener.move(tile, {3, 0}, 10);
    SDL_Delay(300);
    ASSERT_TRUE(loop.step());
    EXPECT_GT(engine.clock.deltaTime(), 0.0);
    EXPECT_LE(engine.clock.deltaTime(), frontend::FramePacer::kMaxFrameTime);
}

TEST_F(WindowLoopTest, AnEventAfterAnIdleSleepMeetsTheGameAtTheTimeItCame) {
    WindowLoop loop(window, engine, device);
    ASSERT_TRUE(loop.step());
    // Starts at -1 so that a key that is never delivered fails the check below.
    double seenAt = -1;
    engine.input.addKeyListener([&](const engine::KeyPress&) { seenAt = engine.clock.time(); });
    SDL_Delay(300);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_TAB;
    key.key.keysym.scancode = SDL_SCANCODE_TAB;
    SDL_PushEvent(&key);
    ASSERT_TRUE(loop.step());
    // The listener reads the clock while handling the key, so the idle time must be added before
    // events are passed on. The frame cap must not apply to it either, or the time seen would stay
    // near 0.1.
    EXPECT_GE(seenAt, 0.3);
}

TEST_F(WindowLoopTest, TheGameQuittingEndsTheLoopAndTheGameHearsOfIt) {
    int quits = 0;
    engine.application.addQuitListener([&] { ++quits; });
    WindowLoop loop(window, engine, device);
    ASSERT_TRUE(loop.step());
    // Quitting is requested before run() starts. The scene is idle with nothing due, so run() has
    // to notice the request instead of going to sleep.
    device.quit();
    EXPECT_EQ(loop.run(), 0);
    EXPECT_EQ(quits, 1);
}

TEST_F(WindowLoopTest, WritesTheScreenshotAfterTheAskedFrameAndExitsWhenAsked) {
    settings.set("window.screenshot", folder.path + "/shot.png");
    settings.set("window.screenshotFrame", "3");
    settings.set("window.exitAfterFrames", "4");
    int quits = 0;
    engine.application.addQuitListener([&] { ++quits; });
    WindowLoop loop(window, engine, device, LoopOptions::fromSettings(settings));
    EXPECT_EQ(loop.run(), 0);
    // Nothing in the scene moves, yet four frames are run: a pending exit count must keep the loop
    // going where an idle one would sleep.
    EXPECT_EQ(loop.framesRun(), 4u);
    EXPECT_EQ(quits, 1);

    cairo_surface_t* png = cairo_image_surface_create_from_png((folder.path + "/shot.png").c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), kWidth);
    EXPECT_EQ(cairo_image_surface_get_height(png), kHeight);
    // The stride is in bytes, so the offset to the middle row, 180, is added to the byte pointer
    // before the cast to 32-bit pixels. The masks below drop the top byte and compare colour only.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        cairo_image_surface_get_data(png) + cairo_image_surface_get_stride(png) * (kHeight / 2));
    EXPECT_EQ(row[kWidth / 2] & 0xffffffu, 0x0000ffu);  // the blue tile at the centre
    EXPECT_EQ(row[2] & 0xffffffu, 0u);                  // the cleared background
    cairo_surface_destroy(png);
}

TEST_F(WindowLoopTest, ATimedScreenshotWaitsForItsGameTimeThenEndsTheRun) {
    settings.set("window.screenshot", folder.path + "/timed.png");
    settings.set("window.screenshotAt", "0.35");
    WindowLoop loop(window, engine, device, LoopOptions::fromSettings(settings));
    EXPECT_EQ(loop.run(), 0);
    EXPECT_GE(engine.clock.time(), 0.35);
    // The frame that passes 0.35 can overshoot by at most one capped frame, and 0.01 is slack. No
    // exit frame is set, so run() returning at all shows that the screenshot ended it.
    EXPECT_LT(engine.clock.time(), 0.35 + frontend::FramePacer::kMaxFrameTime + 0.01);
    EXPECT_TRUE(std::filesystem::exists(folder.path + "/timed.png"));
}

TEST(LoopOptions, UnusableValuesKeepTheDefaults) {
    engine::Settings settings;
    // One value is a number out of range and the other is no number at all. Both fall back to the
    // defaults, 1 and 0, and no log is needed for that.
    settings.set("window.screenshotFrame", "-4");
    settings.set("window.exitAfterFrames", "soon");
    const LoopOptions options = LoopOptions::fromSettings(settings);
    EXPECT_EQ(options.screenshotPath, "");
    EXPECT_EQ(options.screenshotFrame, 1);
    EXPECT_EQ(options.exitAfterFrames, 0);
}

TEST(LoopOptions, PressesAreNameAtFrameAndMalformedOnesAreLoggedAndSkipped) {
    engine::Settings settings;
    engine::Log log;
    // Three of the five entries are dropped with one log line each: one has no @, one has frame 0
    // and one has no name. A slash is allowed within a name.
    settings.set("window.press", "SettingsButton@30,no frame,Late@0,@5,Panel/Close@7");
    const LoopOptions options = LoopOptions::fromSettings(settings, &log);
    const std::vector<std::pair<std::string, int>> expected{{"SettingsButton", 30},
                                                            {"Panel/Close", 7}};
    EXPECT_EQ(options.presses, expected);
    EXPECT_EQ(log.take().size(), 3u);
}

}  // namespace
