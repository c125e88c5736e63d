// The cost of keeping an unfinished deal across a restart, on the real game built
// headless: a save (the snapshot of the deal into the game record and both files
// written), and a start-up that loads both files and rebuilds the deal card for card,
// against a start-up on an empty data folder (the difference is the load and resume).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "scene/GameApp.h"

namespace {

constexpr double kFrame = 1.0 / 60;

std::filesystem::path makeTempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tripeaks-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    return pattern;
}

std::unique_ptr<scene::GameApp> startOn(const std::filesystem::path& folder) {
    scene::AppConfig config;
    config.dataDir = folder.string();
    config.seed = 11;
    return std::make_unique<scene::GameApp>(config);
}

// A game in the middle of a deal: laid out, a few cards drawn.
std::unique_ptr<scene::GameApp> midDeal(const std::filesystem::path& folder) {
    auto app = startOn(folder);
    gameManagerScript& gm = app->controller();
    gm.NewGameButtonFN(false);
    app->advance(5, kFrame);
    for (int draw = 0; draw < 5 && gm.SideCardList.size() > 1; ++draw) {
        gm.CardClickedTrigger(gm.cards[gm.SideCardList.back()]->cardValue(),
                              gm.SideCardList.back());
        app->advance(0.5, kFrame);
    }
    return app;
}

struct Folder {
    std::filesystem::path path = makeTempFolder();
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

void SaveMidDeal(benchmark::State& state) {
    Folder folder;
    auto app = midDeal(folder.path);
    for (auto _ : state) app->controller().savedata();
}
BENCHMARK(SaveMidDeal)->Unit(benchmark::kMicrosecond);

void LoadBothFiles(benchmark::State& state) {
    Folder folder;
    auto app = midDeal(folder.path);
    app->controller().savedata();
    for (auto _ : state) app->controller().loadData();
}
BENCHMARK(LoadBothFiles)->Unit(benchmark::kMicrosecond);

void StartUpResumingADeal(benchmark::State& state) {
    Folder folder;
    midDeal(folder.path)->controller().savedata();
    for (auto _ : state) {
        auto app = startOn(folder.path);
        if (app->controller().gameTempValueSave.saveValue != 1) state.SkipWithError("no resume");
        benchmark::DoNotOptimize(app.get());
    }
}
BENCHMARK(StartUpResumingADeal)->Unit(benchmark::kMicrosecond);

void StartUpWithoutFiles(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Folder>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(startOn(folder->path).get());
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpWithoutFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
