// The cost of one whole-game frame while a win celebration is at its busiest: every card
// of the figure on the screen while the figure itself moves (the castle's gate opening,
// the crown rocking, the shield pulsing, the smiley spinning away, the swords turning),
// and for the Star all its runners on their path. Argument: the celebration's number
// (0 Castle, 1 Crown, 2 Shield, 3 Smiley, 4 Star, 5 Sword). Compare with
// BM_FrameWith52CardsInFlight (deal.cpp) and BM_EngineFrame (engine_frame.cpp).

#include <benchmark/benchmark.h>

#include "GameBench.h"
#include "celebrations/EndAnimationManager.h"
#include "platform/Engine.h"
#include "scene/GameApp.h"

namespace {

using bench::kFrame;

void BM_CelebrationFrame(benchmark::State& state) {
    bench::TempFolder folder;
    scene::GameApp app(bench::config(folder));
    if (!bench::firstDeal(app)) state.SkipWithError("no first deal");
    EndAnimationManager& manager = *app.scene().celebrations().manager;
    const int which = static_cast<int>(state.range(0));
    const bench::Span busiest = bench::kCelebrationBusiest[static_cast<std::size_t>(which)];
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
