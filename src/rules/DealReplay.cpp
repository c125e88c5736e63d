#include "rules/DealReplay.h"

#include <algorithm>
#include <optional>

#include "rules/CardPositions.h"
#include "rules/ClockRules.h"
#include "rules/DealState.h"
#include "rules/DeckOrder.h"
#include "rules/LayoutCatalog.h"
#include "rules/PlayRule.h"
#include "rules/ScoreRules.h"

namespace {

constexpr std::int64_t kSecondMs = 1000;

// The score as the score keeper counts it, by the same rules: a rising award for quick
// plays, taken back by an undo, falling back after a pause and after every penalty.
struct Score {
    int points = 0;
    int award = ScoreRules::firstAward;
    std::vector<int> awards;   // of the plays not undone, oldest first
    bool awardRising = false;  // an award since the last fall-back
    std::int64_t lastAwardMs = 0;

    ScoreRules::Run run() { return {points, award, awards}; }
    void play(std::int64_t ms) {
        ScoreRules::play(run());
        awardRising = true;
        lastAwardMs = ms;
    }
    void penalty() { ScoreRules::penalty(run()); }
    void undoPlay() { ScoreRules::undoPlay(run()); }
    void resumed() {
        award = ScoreRules::firstAward;
        awardRising = false;
    }
    // The per-frame check: a pause since the last award lets the award fall back.
    void pauseUntil(std::int64_t ms) {
        if (awardRising && ms - lastAwardMs >= ScoreRules::awardWindowSeconds * kSecondMs) {
            award = ScoreRules::firstAward;
            awardRising = false;
        }
    }
};

// The game clock: started by the first play or draw of a run of the game with a tick at
// once, then a tick every second after that press, to 60:00; every tenth second costs a
// penalty. A resumed deal's clock waits for its next play or draw.
struct Clock {
    bool running = false;
    std::int64_t startMs = 0;
    int ticks = 0;  // since startMs
    ClockRules::Tick shown;

    int seconds() const { return shown.min * 60 + shown.sec; }
    void tick(Score& score) {
        ++ticks;
        if (shown.stop) return;
        shown = ClockRules::tick(shown.min, shown.sec);
        if (shown.penalty) score.penalty();
    }
    void startAt(std::int64_t ms, Score& score) {
        if (running) return;
        running = true;
        startMs = ms;
        ticks = 0;
        tick(score);
    }
    // Every tick due at or before `ms` has run before a press made then.
    void runUntil(std::int64_t ms, Score& score) {
        if (!running) return;
        const std::int64_t due = 1 + (ms - startMs) / kSecondMs;
        while (ticks < due && !shown.stop) tick(score);
    }
};

std::string at(std::size_t index, const std::string& what) {
    return "press " + std::to_string(index + 1) + ": " + what;
}

}  // namespace

DealReplay::Outcome DealReplay::run(int layout, const std::vector<int>& order,
                                    std::span<const Press> presses) {
    Outcome out;
    const layouts::LayoutData* data = layouts::layoutByNumber(layout);
    if (!data) {
        out.refusal = "no layout " + std::to_string(layout);
        return out;
    }
    if (!DeckOrder::isWholeDeck(order)) {
        out.refusal = "the deal order is not the whole deck once";
        return out;
    }
    const layouts::CoveringTable& table = data->table;
    const int n = table.size();
    DealState deal;
    deal.beginDeal(n);
    for (int p = n; p <= kStockTop; ++p) deal.laidOnStock(p);
    deal.handOver(order);
    for (int p : table.uncovered()) deal.turnedFaceUp(order[p]);
    const DealState::Lists& lists = deal.lists();

    Score score;
    Clock clock;
    std::int64_t lastMs = 0;
    bool ended = false;
    auto refuse = [&out](std::string reason) {
        out.refusal = std::move(reason);
        return out;
    };
    for (std::size_t k = 0; k < presses.size(); ++k) {
        const auto [p, ms] = presses[k];
        if (ended) return refuse(at(k, "the deal had already ended"));
        if (ms < lastMs) return refuse(at(k, "its time is before the press before it"));
        lastMs = ms;
        clock.runUntil(ms, score);
        score.pauseUntil(ms);
        if (p == kResumed) {
            score.resumed();
            clock.running = false;
            continue;
        }
        if (p == kUndo) {
            if (lists.UndoList.empty()) return refuse(at(k, "there is nothing to undo"));
            const int back = lists.UndoList.back();
            if (back >= n) {
                score.penalty();
                deal.returnToStock(back);
            } else {
                score.undoPlay();
                deal.returnToLayout(back);
                for (int c : table.turnsOver(lists.topCardsOpenStatus, back))
                    deal.turnedFaceDown(order[c]);
            }
            deal.takenBack(back);
            --out.moves;
        } else if (p >= n && p <= kStockTop) {
            if (lists.SideCardList.empty()) return refuse(at(k, "the stock is empty"));
            if (lists.SideCardList.back() != p)
                return refuse(at(k, "position " + std::to_string(p) + " is not the stock's top"));
            deal.drawLanded(deal.draw());
            ++out.moves;
            clock.startAt(ms, score);
        } else if (table.isLayoutPosition(p)) {
            const std::string card = "position " + std::to_string(p);
            if (lists.topCardsOpenStatus[p] != 0) return refuse(at(k, card + " is already played"));
            const std::vector<int>& up = lists.OpenCardList;
            if (std::find(up.begin(), up.end(), order[p]) == up.end())
                return refuse(at(k, card + " is covered"));
            if (PlayRule::playableRank(order[p], lists.lastCardVAlue) == PlayRule::kNotPlayable)
                return refuse(at(k, card + " does not go on the open pile's top"));
            deal.playFromLayout(p);
            score.play(ms);
            ++out.moves;
            clock.startAt(ms, score);
            for (int c : table.turnsOver(lists.topCardsOpenStatus, p)) deal.turnedFaceUp(order[c]);
            deal.playToPile(p);
            ended = deal.cleared();
        } else {
            return refuse(at(k, "position " + std::to_string(p) + " is not a card to press"));
        }
        if (!ended && lists.SideCardList.empty() && deal.playablePositions().empty()) ended = true;
    }
    if (!ended) return refuse("the deal is not finished");
    out.won = deal.cleared();
    out.score = score.points;
    out.seconds = clock.seconds();
    return out;
}

DealReplay::Outcome DealReplay::oneTickLater(const Outcome& outcome) {
    Outcome later = outcome;
    const ClockRules::Tick next = ClockRules::tick(outcome.seconds / 60, outcome.seconds % 60);
    later.seconds = next.min * 60 + next.sec;
    if (next.penalty) later.score = ScoreRules::afterPenalty(later.score, ScoreRules::drawPenalty);
    return later;
}
