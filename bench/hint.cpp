// The cost of one frame of the whole game while a hint plays ten card copies to the
// open pile, next to the same frame with no hint playing.
//
// A real deck has at most eight cards next to the open pile's rank, so ten playable
// entries of the face-up list can only be had by naming two of those cards twice;
// the hint flies a copy for every entry all the same, which is what is measured here.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "aids/AutoHintScript.h"
#include "aids/hintScript.h"
#include "controller/gameManagerScript.h"
#include "rules/DealState.h"
#include "scene/GameApp.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kHintedCards = 10;

class HintStage {
  public:
    HintStage() : folder_(std::filesystem::temp_directory_path() / "tripeaks-bench-hint") {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        scene::AppConfig config;
        config.dataDir = folder_.string();
        config.seed = 7;
        app_ = std::make_unique<scene::GameApp>(config);
        gameManagerScript& gm = app_->controller();
        // The idle hint would cancel the measured one when it fires.
        gm.AutoHintScriptRef->enabled = false;
        gm.NewGameButtonFN(false);
        advance(5);  // the deal routine lays the cards out
        std::vector<int> playable;
        for (int value : gm.cardPositionSave)
            if (gm.checkForPossibleMove(value) != 13) playable.push_back(value);
        DealState::Lists lists = gm.deal.lists();
        lists.OpenCardList.clear();
        for (int i = 0; !playable.empty() && i < kHintedCards; ++i)
            lists.OpenCardList.push_back(playable[i % playable.size()]);
        gm.deal.restore(std::move(lists));
    }
    ~HintStage() {
        app_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    void advance(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) app_->frame(kFrame);
    }
    gameManagerScript& gm() const { return app_->controller(); }
    scene::GameApp& app() const { return *app_; }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<scene::GameApp> app_;
};

void FrameWhileHintPlays(benchmark::State& state) {
    HintStage stage;
    hintScript& hint = *stage.gm().HintScriptReference;
    int hints = 0;
    for (auto _ : state) {
        // A hint of ten cards lasts 6 s (360 frames); a new one starts as soon as it ends.
        if (!hint.hintCover->activeSelf()) {
            hint.hintButtonFunction();
            ++hints;
        }
        stage.app().frame(kFrame);
    }
    state.counters["hinted cards"] = static_cast<double>(stage.gm().hintList.size());
    state.counters["hints"] = hints;
}
BENCHMARK(FrameWhileHintPlays);

void FrameWithoutHint(benchmark::State& state) {
    HintStage stage;
    for (auto _ : state) stage.app().frame(kFrame);
}
BENCHMARK(FrameWithoutHint);

}  // namespace
