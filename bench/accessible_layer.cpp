// What the screen reader's layer costs: one reading of the targets (the cards a player could
// touch and the bars' buttons, or a panel's buttons) with their words and rectangles, which
// the page makes after every frame that changed the scene, and one whole frame of the game at
// rest on the table for comparison.

#include <benchmark/benchmark.h>

#include "GameBench.h"
#include "scene/GameScene.h"
#include "screens/AccessibleTargets.h"

namespace {

void ReadTargetsOnTheTable(benchmark::State& state) {
    bench::TempFolder folder;
    scene::GameApp app(bench::config(folder));
    if (!bench::firstDeal(app)) state.SkipWithError("no deal");
    AccessibleTargets& targets = app.scene().accessibleTargets();
    for (auto _ : state) {
        app.engine().scene.bumpRevision();  // as a frame that changed the scene leaves it
        benchmark::DoNotOptimize(targets.refresh());
    }
    state.counters["targets"] = static_cast<double>(targets.list().size());
}
BENCHMARK(ReadTargetsOnTheTable);

void ReadTargetsOfAPanel(benchmark::State& state) {
    bench::TempFolder folder;
    scene::GameApp app(bench::config(folder));
    if (!bench::firstDeal(app) || !bench::press(app, "SettingsButton")) {
        state.SkipWithError("no settings panel");
    }
    app.advance(1, bench::kFrame);
    AccessibleTargets& targets = app.scene().accessibleTargets();
    for (auto _ : state) {
        app.engine().scene.bumpRevision();
        benchmark::DoNotOptimize(targets.refresh());
    }
    state.counters["targets"] = static_cast<double>(targets.list().size());
}
BENCHMARK(ReadTargetsOfAPanel);

void GameFrameOnTheTable(benchmark::State& state) {
    bench::TempFolder folder;
    scene::GameApp app(bench::config(folder));
    if (!bench::firstDeal(app)) state.SkipWithError("no deal");
    for (auto _ : state) app.frame(bench::kFrame);
}
BENCHMARK(GameFrameOnTheTable);

}  // namespace
