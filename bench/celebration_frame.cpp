// The cost of one whole-game frame while a win celebration is at its busiest: every card
// of the figure on the screen while the figure itself moves (the castle's gate opening,
// the crown rocking, the shield pulsing, the smiley spinning away, the swords turning),
// and for the Star all its runners on their path. Argument: the celebration's number
// (0 Castle, 1 Crown, 2 Shield, 3 Smiley, 4 Star, 5 Sword). Compare with
// BM_FrameWith52CardsInFlight (deal.cpp) and BM_EngineFrame (engine_frame.cpp).

#include <benchmark/benchmark.h>

#include <array>

#include "GameBench.h"
#include "celebrations/EndAnimationManager.h"
#include "platform/Engine.h"
#include "scene/GameApp.h"

namespace {

using bench::kFrame;

// Seconds into a play between which the figure is busiest.
struct Window {
    double from, to;
};
constexpr std::array<Window, 6> kBusiest{{
    {5.8 + 2, 5.8 + 6},    // the gate opens (58 cards)
    {3.3 + 2, 3.3 + 4.5},  // the crown rocks (33 cards)
    {5.1 + 2, 5.1 + 2.4},  // the shield pulses (51 cards)
    {2.8 + 4, 2.8 + 5},    // the smiley spins and shrinks (28 cards)
    {4.1, 9.9},            // every runner of the star is out (40 cards)
    {2.2 + 2, 2.2 + 2.5},  // the swords turn (22 cards)
}};

void BM_CelebrationFrame(benchmark::State& state) {
    bench::TempFolder folder;
    scene::GameApp app(bench::config(folder));
    if (!bench::firstDeal(app)) state.SkipWithError("no first deal");
    EndAnimationManager& manager = *app.scene().celebrations().manager;
    const int which = static_cast<int>(state.range(0));
    const Window busiest = kBusiest[static_cast<std::size_t>(which)];
    const engine::Clock& clock = app.engine().clock;
    double started = 0;
    // Outside the timing: a fresh play brought to the start of its busiest moment.
    auto replay = [&] {
        manager.endPlaying();
        bench::press(app, "YouWinCloseButton");
        manager.playAnimation(which);
        started = clock.time();
        app.advance(busiest.from, kFrame);
        if (!manager.isPlaying()) state.SkipWithError("the celebration did not play");
    };
    replay();
    for (auto _ : state) {
        if (clock.time() - started >= busiest.to) {
            state.PauseTiming();
            replay();
            state.ResumeTiming();
        }
        app.frame(kFrame);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CelebrationFrame)
    ->DenseRange(0, 5)
    ->ArgName("celebration")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
