// The cost of one engine frame with a full deal's worth of cards in flight: 52 cards
// flying along spline paths (each flight restarts when it lands) while 10 routines wake
// every frame. Argument 1 adds each card's spin, as an animated flight has (104 tweens).
// Reported per frame (the "time" column, in microseconds).

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/LocalDevice.h"
#include "platform/RecordingAudioOutput.h"

namespace {

// Keeps file access out of the measured frames: reads return empty results, and writes are
// dropped.
class NullStorage : public engine::Storage {
  public:
    std::string dataFolder() const override { return "/none"; }
    engine::PathInfo info(const std::string&) const override { return {}; }
    engine::FileRead read(const std::string&, std::uintmax_t) const override { return {}; }
    engine::WriteResult writeGroup(const std::vector<engine::FileWrite>&) override { return {}; }
    std::string recoverGroup(const std::vector<std::string>&) override { return {}; }
    bool remove(const std::string&) override { return true; }
    bool rename(const std::string&, const std::string&) override { return true; }
};

// Holds no keys, so each lookup reports an absent value and nothing is stored between runs.
class NullPreferences : public engine::Preferences {
  public:
    bool hasKey(const std::string&) const override { return false; }
    void setInt(const std::string&, int) override {}
    void setString(const std::string&, const std::string&) override {}
    std::optional<int> getInt(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> getString(const std::string&) const override { return std::nullopt; }
    void deleteKey(const std::string&) override {}
};

// Adds one to the counter on each wake and then waits for the next frame. It has no end, so the
// counter must stay valid for as long as frames run.
engine::Routine ticker(int* counter) {
    for (;;) {
        ++*counter;
        co_await engine::NextFrame{};
    }
}

// Starts one flight and, on landing, calls itself with the same arguments, so the number of cards
// in flight stays steady however long the benchmark runs. The callback holds references, so the
// engine and the card must outlive the flight.
void fly(engine::Engine& e, engine::SceneObject& card, int slot, bool spin) {
    // Slots fill a grid of 13 columns and 4 rows centred on the origin. Slot 16 is column 3, row
    // 1, which gives x = 360 - 720 = -360 and y = 150 - 225 = -75.
    const float x = static_cast<float>(slot % 13) * 120 - 720;
    const float y = static_cast<float>(slot / 13) * 150 - 225;
    std::vector<engine::Vec2> path{{x - 50, y - 50}, {x, y},      {x + 200, y + 300},
                                   {600, 0},         {800, -400}, {850, -450}};
    e.tweener.moveSpline(card, std::move(path), 0.5).setOnComplete([&e, &card, slot, spin] {
        fly(e, card, slot, spin);
    });
    if (spin) e.tweener.rotateBy(card, -720, 0.25, 2);
}

void BM_EngineFrame(benchmark::State& state) {
    engine::RecordingAudioOutput audio;
    NullStorage storage;
    NullPreferences preferences;
    engine::Settings settings;
    engine::LocalDevice device(1920, 1080, false);
    // The engine is declared after the objects it is given, so it is destroyed before them.
    engine::Engine e(audio, storage, preferences, settings, device);

    auto& canvas = e.scene.create("Canvas");
    canvas.addCanvas();
    auto& cards = e.scene.create("CardParent", &canvas);
    for (int i = 0; i < 52; ++i) {
        auto& card = e.scene.create(std::to_string(i), &cards);
        card.setSize({120, 170});
        card.addImage();
        card.addButton();
        // Argument 0 flies the cards without spin, argument 1 with it.
        fly(e, card, i, state.range(0) != 0);
    }
    int wakes = 0;
    for (int i = 0; i < 10; ++i) e.start(nullptr, ticker(&wakes));

    for (auto _ : state) {
        e.frame(1.0 / 60);
        benchmark::DoNotOptimize(e.scene.revision());
    }
    // The total is divided by the iterations, and one iteration is one frame, so ten routines that
    // each wake once a frame show as about 10.
    state.counters["routine wakes/frame"] =
        benchmark::Counter(wakes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
