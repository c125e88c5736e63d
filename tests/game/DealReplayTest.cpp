// A deal pressed through the running game and the same presses told again by DealReplay
// come to the same score, moves and clock: the award runs and their pauses, the clock's
// tenth-second penalties, undone plays and draws, a deal resumed by a new start of the
// game, a win and a loss, on every layout.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "aids/timerScript.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "rules/CardPositions.h"
#include "rules/DealNumber.h"
#include "rules/DealReplay.h"
#include "rules/DealSolver.h"
#include "rules/DealState.h"
#include "rules/LayoutCatalog.h"
#include "support/GameHarness.h"
#include "support/SolverLine.h"

namespace {

// Pauses between presses, cycled: each is longer than a card's flight, some outlast the
// award's window, and the long ones carry the clock over tenth seconds.
constexpr std::array<double, 6> kPauses{0.6, 0.75, 2.1, 0.6, 4.4, 1.0};

class PressRecorder {
  public:
    explicit PressRecorder(GameHarness& game) : game_(game), start_(now()) {}

    void card(int position) {
        note(position);
        ASSERT_TRUE(game_.clickCard(position)) << "position " << position;
        pause();
    }
    void undo() {
        note(DealReplay::kUndo);
        ASSERT_TRUE(game_.press("UndoButton"));
        pause();
    }
    /// The game was left (and saved) here and is started again: the presses after the
    /// resume go on from the saved time, as the press log does.
    void leaveAndResume() {
        game_.app().engine().setFocus(false);
        const std::int64_t saved = now() - start_;
        game_.restart();
        game_.waitForSplash();
        presses_.push_back({DealReplay::kResumed, saved});
        start_ = now() - saved;
    }
    /// Whether the pause after the last press was shorter than the award's window.
    bool shortPauseLast() const { return kPauses[presses_.size() % kPauses.size()] < 2; }
    const std::vector<DealReplay::Press>& presses() const { return presses_; }

  private:
    std::int64_t now() const { return std::llround(game_.app().engine().clock.time() * 1000); }
    void note(int position) { presses_.push_back({position, now() - start_}); }
    void pause() { game_.advance(kPauses[presses_.size() % kPauses.size()]); }

    GameHarness& game_;
    std::int64_t start_;
    std::vector<DealReplay::Press> presses_;
};

DealReplay::Outcome gameOutcome(GameHarness& game) {
    gameManagerScript& gm = game.gm();
    DealReplay::Outcome o;
    o.won = gm.deal.cleared();
    o.score = gm.gameTempValueSave.TripeaksScore;
    o.moves = gm.moveScriptReference->MoveCounter;
    o.seconds = gm.timerScriptReference->Min * 60 + gm.timerScriptReference->Sec;
    return o;
}

void expectSame(const DealReplay::Outcome& replay, const DealReplay::Outcome& game) {
    EXPECT_EQ(replay.refusal, "");
    EXPECT_EQ(replay.won, game.won);
    EXPECT_EQ(replay.score, game.score);
    EXPECT_EQ(replay.moves, game.moves);
    EXPECT_EQ(replay.seconds, game.seconds);
}

class ReplayAgreesWithTheGame : public testing::TestWithParam<int> {};

TEST_P(ReplayAgreesWithTheGame, OnAWinWithUndoneMoves) {
    const int layout = GetParam();
    GameHarness game(3);
    game.dealLayout(layout);
    std::uint32_t number = 7;
    std::vector<int> line;
    while ((line = solverLine(layout, number)).size() < 8) ++number;
    game.gm().PlayDealNumber(number);
    game.advance(4);

    PressRecorder rec(game);
    for (std::size_t k = 0; k < line.size(); ++k) {
        rec.card(line[k]);
        // Take back an early play and an early draw, and make them again.
        if (k == 2 || k == 5) {
            rec.undo();
            rec.card(line[k]);
        }
    }
    ASSERT_TRUE(game.gm().deal.cleared());
    expectSame(DealReplay::run(layout, DealNumber::order(number), rec.presses()),
               gameOutcome(game));
}

TEST_P(ReplayAgreesWithTheGame, OnAWinResumedHalfWay) {
    const int layout = GetParam();
    GameHarness game(6);
    game.dealLayout(layout);
    std::uint32_t number = 30;
    std::vector<int> line;
    while ((line = solverLine(layout, number)).size() < 8) ++number;
    game.gm().PlayDealNumber(number);
    game.advance(4);

    // Left between two quick plays, so that the resume's fresh award run shows in the score.
    const int layoutCards = layouts::layoutByNumber(layout)->cardTurnCheck();
    PressRecorder rec(game);
    bool resumed = false;
    for (std::size_t k = 0; k < line.size(); ++k) {
        rec.card(line[k]);
        if (!resumed && k >= line.size() / 2 && k + 1 < line.size() && line[k] < layoutCards &&
            line[k + 1] < layoutCards && rec.shortPauseLast()) {
            rec.leaveAndResume();
            resumed = true;
        }
    }
    ASSERT_TRUE(resumed);
    ASSERT_TRUE(game.gm().deal.cleared());
    expectSame(DealReplay::run(layout, DealNumber::order(number), rec.presses()),
               gameOutcome(game));
}

TEST_P(ReplayAgreesWithTheGame, OnADealPlayedGreedily) {
    const int layout = GetParam();
    GameHarness game(4);
    game.dealLayout(layout);
    gameManagerScript& gm = game.gm();
    PressRecorder rec(game);
    while (gm.gameTempValueSave.saveValue == 1 && rec.presses().size() < 200) {
        const std::vector<int> playable = gm.deal.playablePositions();
        if (!playable.empty()) {
            rec.card(playable.front());
        } else if (!gm.SideCardList.empty()) {
            rec.card(gm.SideCardList.back());
        } else {
            break;
        }
    }
    game.advance(1);
    const DealReplay::Outcome replay = DealReplay::run(layout, gm.cardPositionSave, rec.presses());
    const DealReplay::Outcome played = gameOutcome(game);
    // A lost deal ends when its last card has landed: the clock may tick once more.
    if (!played.won && replay.seconds != played.seconds) {
        expectSame(DealReplay::oneTickLater(replay), played);
    } else {
        expectSame(replay, played);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, ReplayAgreesWithTheGame,
                         testing::Range(0, layouts::kLayoutCount));

}  // namespace
