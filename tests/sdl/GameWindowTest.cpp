// The whole game in a window on SDL's offscreen driver: the first frame shows the table,
// and after a deal the cards are on it.

#include "WindowFixture.h"
#include "celebrations/EndAnimationManager.h"
#include "frontend/sdl/WindowLoop.h"
#include "scene/GameApp.h"

namespace {

using sdltest::Rgb;

constexpr int kWidth = 1280, kHeight = 720;

bool felt(Rgb c) {
    return c.g > c.r + 40 && c.g > c.b + 20;
}
bool cardWhite(Rgb c) {
    return c.r > 225 && c.g > 225 && c.b > 215;
}

/// Pixels of the frame that pass `test`, among rows [top, bottom).
template <class Test>
int count(const std::vector<std::uint32_t>& frame, int top, int bottom, Test test) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < kWidth; ++x) n += test(sdltest::pixelAt(frame, kWidth, x, y)) ? 1 : 0;
    }
    return n;
}

class GameWindowTest : public ::testing::Test {
  protected:
    static scene::AppConfig configFor(const std::string& folder) {
        scene::AppConfig config;
        config.dataDir = folder;
        config.seed = 7;
        return config;
    }

    bool drivers_ = sdltest::useHeadlessDrivers();
    TempFolder folder;
    sdl::Window window{"tripeaks test", {kWidth, kHeight}};
    sdl::SilentAudioOutput audio;
    sdl::WindowDevice device{window};
    scene::GameApp app{configFor(folder.path), {&audio, &device, {}}};
    engine::Engine& engine = app.engine();
    sdl::WindowLoop loop{window, engine, device};
};

TEST_F(GameWindowTest, TheTableShowsAtOnceAndTheCardsAfterADeal) {
    ASSERT_TRUE(loop.step());
    ASSERT_EQ(loop.framesDrawn(), 1u);
    // The play area, between the bars.
    const int top = kHeight / 8, bottom = kHeight * 7 / 8, area = (bottom - top) * kWidth;
    const auto first = sdltest::drawAndRead(window, loop.renderer(), engine.scene);
    EXPECT_GT(count(first, top, bottom, felt), area / 2);
    EXPECT_LT(count(first, top, bottom, cardWhite), area / 100);

    // Once the splash screen has gone, the player clicks New Deal; the click goes through
    // SDL's event queue.
    engine::SceneObject* newDeal = engine.scene.find("NewDealButton");
    ASSERT_NE(newDeal, nullptr);
    for (int i = 0; i < 10 * 60 && !engine.input.canPress(*newDeal); ++i) engine.frame(1.0 / 60);
    ASSERT_TRUE(engine.input.canPress(*newDeal));
    const engine::Vec2 at = engine.scene.worldToScreen(newDeal->worldPosition());
    const float density = window.pixelDensity();
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event click{};
        click.type = type;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.x = static_cast<int>(at.x / density);
        click.button.y =
            static_cast<int>((static_cast<float>(window.pixelSize().height) - at.y) / density);
        ASSERT_EQ(SDL_PushEvent(&click), 1);
    }
    ASSERT_TRUE(loop.step());
    // The deal lands within about 2.3 s (and the first-time help comes later).
    for (int i = 0; i < 3 * 60; ++i) engine.frame(1.0 / 60);
    const auto dealt = sdltest::drawAndRead(window, loop.renderer(), engine.scene);
    EXPECT_GT(count(dealt, top, bottom, cardWhite), area / 20);  // eleven faces up
    EXPECT_GT(count(dealt, top, bottom, felt), area / 3);
}

}  // namespace

TEST_F(GameWindowTest, FramesPaintedOnlyWhereTheyChangedMatchDrawingsOfTheWhole) {
    if (!window.softwareRenderer()) GTEST_SKIP() << "only the software renderer keeps its frame";
    sdl::SceneRenderer& renderer = loop.renderer();
    int compared = 0;
    // Plays `seconds` of game time, drawing each frame, and draws every tenth again whole.
    auto play = [&](double seconds, const char* what) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            engine.frame(1.0 / 60);
            const auto painted = sdltest::drawAndRead(window, renderer, engine.scene);
            if (frame % 10 != 0) continue;
            renderer.redrawAll();
            const auto whole = sdltest::drawAndRead(window, renderer, engine.scene);
            int differing = 0;
            for (int y = 0; y < kHeight; y += 2) {
                for (int x = 0; x < kWidth; x += 2) {
                    differing += sdltest::near(sdltest::pixelAt(painted, kWidth, x, y),
                                               sdltest::pixelAt(whole, kWidth, x, y), 2)
                                     ? 0
                                     : 1;
                }
            }
            ++compared;
            ASSERT_EQ(differing, 0) << what << ", frame " << frame;
        }
    };
    // The splash, the deal with the first-time help, the New Game popup opening and the
    // Castle over it.
    engine::SceneObject* newDeal = engine.scene.find("NewDealButton");
    ASSERT_NE(newDeal, nullptr);
    while (!engine.input.canPress(*newDeal) && engine.clock.time() < 10) play(0.1, "the start");
    ASSERT_TRUE(engine.pressObject(*newDeal));
    play(4, "the deal and the first-time help");
    for (const char* name : {"HowToPlayClose", "NewGameButton"}) {
        engine::SceneObject* button = engine.scene.find(name);
        ASSERT_TRUE(button && engine.pressObject(*button)) << name;
        play(0.4, name);
    }
    app.scene().celebrations().manager->playAnimation(0);
    play(6, "the Castle");
    EXPECT_GT(compared, 50);
}
