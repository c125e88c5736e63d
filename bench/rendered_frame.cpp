// The cost of one whole frame as the window draws it on SDL's software renderer (the one a
// machine without a GPU gets): the game's frame, the scene painted and presented. Run it
// under SDL_VIDEODRIVER=offscreen. Arguments: the moment (0 the deal with its 52 cards
// flying, 1 a card drawn flying to the open pile, 2 the New Game popup opening, 3 to 8 the
// Castle, Crown, Shield, Smiley, Star and Sword celebrations at their busiest), then the
// window's width and height.
// The video driver is the offscreen one unless SDL_VIDEODRIVER names another.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "GameBench.h"
#include "celebrations/EndAnimationManager.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "frontend/sdl/SceneRenderer.h"
#include "frontend/sdl/SilentAudioOutput.h"
#include "frontend/sdl/Window.h"
#include "frontend/sdl/WindowDevice.h"
#include "platform/Engine.h"
#include "scene/GameApp.h"

namespace {

using bench::kFrame;
using bench::press;

// The celebrations follow in their own order: Castle, Crown, Shield, Smiley, Star, Sword.
enum Moment { kDeal, kFlight, kPanelOpening, kCastle, kSword = kCastle + 5 };

// A moment of play to measure, brought about outside the timing, and how many seconds of
// it are measured before it is brought about again.
struct Scenario {
    std::function<bool()> start;
    double measured = 0;
};

Scenario scenarioFor(int moment, scene::GameApp& app) {
    EndAnimationManager& celebrations = *app.scene().celebrations().manager;
    auto celebration = [&app, &celebrations](int which) {
        const bench::Span busiest = bench::kCelebrationBusiest[static_cast<std::size_t>(which)];
        return Scenario{[&app, &celebrations, which, busiest] {
                            celebrations.endPlaying();
                            press(app, "YouWinCloseButton");
                            celebrations.playAnimation(which);
                            app.advance(busiest.from, kFrame);
                            return celebrations.isPlaying();
                        },
                        busiest.to - busiest.from};
    };
    auto newDeal = [&app] {
        if (!press(app, "NewGameButton")) return false;
        app.advance(bench::kPanelCloses, kFrame);
        return press(app, "NewDealButton");
    };
    switch (moment) {
        case kDeal:
            // The first card leaves half a second after the press, the last about 1.3 s
            // later.
            return {[&app, newDeal] {
                        app.advance(bench::kDealSettles, kFrame);  // the last deal done
                        if (!newDeal()) return false;
                        app.advance(0.5, kFrame);
                        return true;
                    },
                    1.4};
        case kFlight:
            // The stock's top card flies to the open pile and turns over; a new deal before
            // the stock is spent (its last draw may lose the deal).
            return {[&app, newDeal] {
                        gameManagerScript& gm = app.controller();
                        app.advance(0.2, kFrame);
                        if (gm.SideCardList.size() < 2) {
                            if (!newDeal()) return false;
                            app.advance(bench::kDealSettles, kFrame);
                        }
                        return !gm.SideCardList.empty() &&
                               app.engine().pressObject(
                                   gm.cards[static_cast<std::size_t>(gm.SideCardList.back())]
                                       ->object());
                    },
                    0.4};
        case kPanelOpening:
            // The New Game popup opens over the table, and is closed again.
            return {[&app] {
                        engine::SceneObject* popup = app.engine().scene.find("NewGamePop");
                        engine::SceneObject* close = popup ? popup->find("closeButton") : nullptr;
                        if (close) app.engine().pressObject(*close);
                        app.advance(bench::kPanelCloses, kFrame);
                        return press(app, "NewGameButton");
                    },
                    0.3};
        default:
            return celebration(moment - kCastle);
    }
}

void BM_RenderedFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(1));
    const int height = static_cast<int>(state.range(2));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    bench::TempFolder folder;
    // A tall window starts the game in portrait.
    if (height > width) std::ofstream(folder.path / "save.json") << R"({"orientation":1})";
    sdl::Window window("bench", {width, height});
    if (!window.softwareRenderer()) return state.SkipWithError("not the software renderer");
    sdl::SilentAudioOutput audio;
    sdl::WindowDevice device(window);
    scene::GameApp app(bench::config(folder), {&audio, &device, {}, nullptr});
    sdl::SceneRenderer renderer(window.renderer());
    SDL_Renderer* r = window.renderer();
    auto frame = [&] {
        app.frame(kFrame);
        renderer.draw(app.engine().scene);
        SDL_RenderPresent(r);  // where the software renderer does its drawing
    };
    if (!bench::firstDeal(app)) return state.SkipWithError("no first deal");
    const sdl::PixelSize drawn = window.pixelSize();
    if (drawn.width != width || drawn.height != height) {
        return state.SkipWithError("the window was resized");
    }
    Scenario scenario = scenarioFor(static_cast<int>(state.range(0)), app);
    const engine::Clock& clock = app.engine().clock;
    double started = 0;
    auto restart = [&] {
        if (!scenario.start()) return false;
        started = clock.time();
        // Its rasters are made once and kept: not part of a frame's cost.
        frame();
        return true;
    };
    if (!restart()) return state.SkipWithError("the moment could not be brought about");
    for (auto _ : state) {
        if (clock.time() - started >= scenario.measured) {
            state.PauseTiming();
            if (!restart()) {
                state.SkipWithError("the moment could not be brought about again");
                break;
            }
            state.ResumeTiming();
        }
        frame();
    }
    state.SetItemsProcessed(state.iterations());
}

void moments(benchmark::internal::Benchmark* b) {
    for (int moment = kDeal; moment <= kSword; ++moment) {
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{1080, 1920}}) b->Args({moment, w, h});
    }
}
BENCHMARK(BM_RenderedFrame)
    ->Apply(moments)
    ->ArgNames({"moment", "width", "height"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
