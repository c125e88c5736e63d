// A whole deal of each layout played headless by a greedy player in simulated time,
// with every tween and routine running (deals per second), and the cost of one frame
// with all 52 cards in flight.

#include <benchmark/benchmark.h>

#include <vector>

#include "GameBench.h"

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "rules/PlayRule.h"
#include "scene/GameApp.h"

namespace {

using bench::firstDeal;
using bench::kDealSettles;
using bench::kFrame;
using bench::press;
using bench::TempFolder;

// The first face-up layout card that plays, or -1.
int playable(const gameManagerScript& gm) {
    for (int p = 0; p < gm.cardTurnCheck; ++p) {
        const cardPrefabScript& card = *gm.cards[p];
        if (gm.topCardsOpenStatus[p] == 0 && card.button().enabled() &&
            gm.checkForPossibleMove(card.cardValue()) != PlayRule::kNotPlayable) {
            return p;
        }
    }
    return -1;
}

// Plays the deal on the table greedily (a playable card, else a draw) until it ends,
// lets the end of the deal run until its panel is up, and starts the next deal from
// that panel as a player would. False when the player got stuck (a bug).
bool playOneDeal(scene::GameApp& app, bool& won) {
    gameManagerScript& gm = app.controller();
    while (gm.gameTempValueSave.saveValue == 1) {
        const int p = playable(gm);
        const int target = p >= 0 ? p : (gm.SideCardList.empty() ? -1 : gm.SideCardList.back());
        if (target < 0 || !app.engine().pressObject(gm.cards[target]->object())) return false;
        app.advance(0.6, kFrame);
    }
    won = gm.winCheckCounter >= gm.cardTurnCheck;
    app.advance(won ? 7 : 1, kFrame);
    if (!press(app, won ? "YouWinRestartButton" : "YouLoseRestartButton")) return false;
    app.advance(kDealSettles, kFrame);
    return true;
}

// Every deal of the run draws the layout numbered `layout`, as if the player had switched
// the others off.
void onlyLayout(gameManagerScript& gm, int layout) {
    std::vector<int>& enabled = gm.gameTempValueSave.layoutsArray;
    for (int i = 0; i < static_cast<int>(enabled.size()); ++i) enabled[i] = i == layout ? i : 9;
    gm.AddPossibleLayoutToList();
}

// Argument: the layout number (0 Tripeaks, 1 Flowers, 2 Pyramid, 3 Airplane, 4 Twinpeaks,
// 5 Gridlock).
void BM_GreedyDeal(benchmark::State& state) {
    TempFolder folder;
    scene::GameApp app(bench::config(folder));
    onlyLayout(app.controller(), static_cast<int>(state.range(0)));
    // The deal is measured, not the celebration after a win.
    app.controller().gameTempValueSave.EndAnimation = false;
    if (!firstDeal(app)) state.SkipWithError("no first deal");
    int wins = 0, deals = 0;
    for (auto _ : state) {
        bool won = false;
        if (!playOneDeal(app, won)) {
            state.SkipWithError("the greedy player got stuck");
            break;
        }
        wins += won ? 1 : 0;
        ++deals;
    }
    state.SetItemsProcessed(deals);
    state.counters["won"] = benchmark::Counter(deals ? double(wins) / deals : 0);
    state.counters["frames/deal"] =
        benchmark::Counter(double(app.engine().clock.frameCount()) / (deals ? deals : 1));
}
BENCHMARK(BM_GreedyDeal)->DenseRange(0, 5)->ArgName("layout")->Unit(benchmark::kMillisecond);

void BM_FrameWith52CardsInFlight(benchmark::State& state) {
    TempFolder folder;
    scene::GameApp app(bench::config(folder));
    gameManagerScript& gm = app.controller();
    firstDeal(app);
    // Every card flies a long spinning arc across the table, as a played card does.
    for (cardPrefabScript* card : gm.cards) {
        engine::SceneObject& object = card->object();
        const engine::Vec2 from = object.localPosition();
        app.engine().tweener.moveSpline(object, {from, from, {0, 400}, {600, -300}, {600, -300}},
                                        1e6);
        app.engine().tweener.rotateBy(object, -360, 0.25, 1 << 30);
    }
    for (auto _ : state) app.frame(kFrame);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWith52CardsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
