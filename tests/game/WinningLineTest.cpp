// The solver beside the player, in the running game: hints that win, followed from the
// deal's start, win it; after a move off every winning line the hint gives the undos back
// to one; a lost deal's panel names the last move on a winning line (checked by the plain
// search), goes back there, or shows a winning line that counts for nothing; and presses
// at awkward moments leave one whole deal.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "aids/hintScript.h"
#include "controller/DealReview.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "game/DealInvariants.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "records/DailyRecord.h"
#include "records/DealHistory.h"
#include "records/GameValues.h"
#include "records/GameValuesImp.h"
#include "rules/DailyDeal.h"
#include "rules/DealNumber.h"
#include "rules/DealSolver.h"
#include "rules/DealState.h"
#include "rules/PlainSearch.h"
#include "rules/WinnablePrefix.h"
#include "screens/YouLosePop.h"
#include "support/GameHarness.h"

namespace {

constexpr double kDealSettles = 4;
// Longer than a flight to the pile and a flip, so that every card pressed has landed.
constexpr double kBetweenPresses = 0.6;
// Winnable deals per layout whose hints are followed to the end.
constexpr int kHintedDealsPerLayout = 4;

SolverTable startOf(const gameManagerScript& gm) {
    std::array<int, 52> values{};
    std::copy(gm.cardPositionSave.begin(), gm.cardPositionSave.end(), values.begin());
    return SolverTable::fresh(gm.gameTempValueSave.layout, values);
}

SolverTable tableAfterMoves(const gameManagerScript& gm, std::size_t moves) {
    return tableAfter(startOf(gm), gm.UndoList, moves);
}

bool winnableFrom(int layout, std::uint32_t number) {
    std::array<int, 52> values{};
    const std::vector<int> order = DealNumber::order(number);
    std::copy(order.begin(), order.end(), values.begin());
    return DealSolver().solve(SolverTable::fresh(layout, values)).verdict == Verdict::Winnable;
}

// What a player could press now: the playable face-up cards, then the stock's top.
std::vector<int> pressesNow(const gameManagerScript& gm) {
    std::vector<int> presses = gm.deal.playablePositions();
    if (!gm.SideCardList.empty()) presses.push_back(gm.SideCardList.back());
    return presses;
}

// Advances frame by frame until `done` holds; false when `limit` seconds pass first.
bool advanceUntil(GameHarness& game, const std::function<bool()>& done, double limit) {
    for (double t = 0; t < limit; t += GameDriver::kFrameStep) {
        if (done()) return true;
        game.advance(GameDriver::kFrameStep);
    }
    return done();
}

class Game {
  public:
    explicit Game(std::uint32_t seed, GameDriver::SettingValues settings = {})
        : game(seed, std::move(settings)) {
        game.waitForSplash();
        // Wins go straight to the win panel: no celebration, no rate prompt.
        gm().gameTempValueSave.EndAnimation = false;
        gm().gameTempValueSave.Rated = true;
    }
    gameManagerScript& gm() { return game.gm(); }

    void deal(int layout, std::uint32_t number) {
        if (gm().cardPositionSave.empty()) game.dealLayout(layout);
        // A deal won a moment ago has its show to end first.
        ASSERT_TRUE(advanceUntil(
            game, [this] { return gm().tableAtRest(); }, 20));
        for (const char* close : {"YouWinCloseButton", "YouLoseCloseButton"})
            if (game.active(close)) {
                ASSERT_TRUE(game.press(close));
            }
        game.onlyLayout(layout);
        gm().gameTempValueSave.layout = layout;
        ASSERT_TRUE(gm().PlayDealNumber(number));
        ASSERT_TRUE(advanceUntil(
            game, [this] { return gm().tableAtRest() && gm().gameTempValueSave.saveValue == 1; },
            kDealSettles * 2));
        game.advance(0.5);
    }

    // The first playable card, else a draw, until the deal ends; true when it was lost.
    bool playGreedilyToTheEnd() {
        while (!gm().deal.cleared() && gm().gameTempValueSave.saveValue == 1) {
            const std::vector<int> presses = pressesNow(gm());
            if (presses.empty()) break;
            if (!game.clickCard(presses.front())) return false;
            game.advance(0.35);
        }
        game.advance(1);
        return !gm().deal.cleared();
    }

    // A winnable deal of `layout` played greedily to a loss, from deal `number` on; the
    // lose panel then names the last move on a winning line.
    void loseAWinnableDeal(int layout, std::uint32_t number = 1) {
        for (;; ++number) {
            if (!winnableFrom(layout, number)) continue;
            deal(layout, number);
            if (testing::Test::HasFatalFailure()) return;
            if (!playGreedilyToTheEnd()) continue;
            if (advanceUntil(
                    game, [this] { return gm().review.lastWinnableMove().has_value(); }, 3))
                break;
        }
        ASSERT_TRUE(game.active("GameOVerPop"));
        ASSERT_TRUE(game.active("GameOVerPop/ShowMeButton"));
    }

    int losses() const { return game.gm().gameTempValueSave.loseCount; }

    GameHarness game;
};

// Hint, then what it shows: the card it flies (a winning hint flies one), or -1 for the
// draw notice, or -2 for a hint in words; cancelled at once so the table takes presses.
int askHint(GameHarness& game, std::string* words = nullptr) {
    gameManagerScript& gm = game.gm();
    gm.hintList.clear();
    if (!game.press("HintButton")) return -3;
    int shown = -3;
    advanceUntil(
        game,
        [&] {
            if (game.active("hintNotice")) shown = -2;
            if (game.active("hintDrawCard")) shown = -1;
            if (!gm.hintList.empty()) shown = gm.deal.positionOf(gm.hintList.front());
            return shown != -3;
        },
        2);
    if (shown == -2 && words) *words = game.object("hintNotice").text()->text();
    EXPECT_LE(gm.hintList.size(), 1u) << "a hint that wins shows one card";
    gm.HintScriptReference->hintCoverButton();
    return shown;
}

}  // namespace

class HintsThatWin : public testing::TestWithParam<int> {};

TEST_P(HintsThatWin, FollowedFromTheStartTheyWinTheDeal) {
    const int layout = GetParam();
    Game play(3);
    gameManagerScript& gm = play.gm();
    gm.review.setWinningHints(true);
    int hinted = 0;
    for (std::uint32_t number = 200; hinted < kHintedDealsPerLayout; ++number) {
        if (!winnableFrom(layout, number)) continue;
        SCOPED_TRACE("deal " + std::to_string(number));
        play.deal(layout, number);
        const int winsBefore = gm.totalWins();
        for (int move = 0; move < 60 && !gm.deal.cleared(); ++move) {
            const int shown = askHint(play.game);
            ASSERT_GE(shown, -1) << "move " << move;
            const int position = shown == -1 ? gm.SideCardList.back() : shown;
            ASSERT_TRUE(play.game.clickCard(position)) << "move " << move;
            play.game.advance(1.1);  // the draw notice has gone, the card has landed
        }
        EXPECT_TRUE(gm.deal.cleared());
        EXPECT_EQ(gm.totalWins(), winsBefore + 1);
        play.game.advance(8);
        ASSERT_TRUE(play.game.press("YouWinCloseButton"));
        ++hinted;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, HintsThatWin, testing::Range(0, layouts::kLayoutCount));

TEST(HintsThatWin, OffEveryWinningLineTheHintCountsTheUndosBack) {
    Game play(5);
    gameManagerScript& gm = play.gm();
    gm.review.setWinningHints(true);
    std::mt19937 rng(11);
    int checked = 0;
    for (const int layout : {0, 2, 4}) {
        SCOPED_TRACE("layout " + std::to_string(layout));
        std::uint32_t number = 300;
        while (!winnableFrom(layout, number)) ++number;
        play.deal(layout, number);
        // Random presses until two moves past the last winnable table, the stock not empty.
        int pastTheLine = -1;
        while (pastTheLine < 2 && gm.SideCardList.size() > 1) {
            const std::vector<int> presses = pressesNow(gm);
            const int position =
                presses[std::uniform_int_distribution<std::size_t>(0, presses.size() - 1)(rng)];
            ASSERT_TRUE(play.game.clickCard(position));
            play.game.advance(kBetweenPresses);
            if (pastTheLine >= 0 ||
                !PlainSearch().winnable(tableAfterMoves(gm, gm.UndoList.size())))
                ++pastTheLine;
        }
        if (pastTheLine < 0) continue;  // the stock ran out first, still on a line
        std::size_t last = gm.UndoList.size();
        while (!PlainSearch().winnable(tableAfterMoves(gm, last))) --last;
        const int undos = static_cast<int>(gm.UndoList.size() - last);

        std::string words;
        ASSERT_EQ(askHint(play.game, &words), -2);
        EXPECT_EQ(words, hintScript::noWinText(undos));
        for (int i = 0; i < undos; ++i) {
            ASSERT_TRUE(play.game.press("UndoButton"));
            play.game.advance(kBetweenPresses);
        }
        EXPECT_GE(askHint(play.game), -1) << "back on a winning line, the hint plays or draws";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(HintsThatWin, TheSwitchIsOffByDefaultAndKeptInThePreferencesNotTheRecord) {
    Game play(6);
    play.game.dealNew();
    gameManagerScript& gm = play.gm();
    ASSERT_FALSE(gm.review.winningHints());
    ASSERT_TRUE(play.game.press("SettingsButton"));
    play.game.advance(0.5);
    ASSERT_TRUE(play.game.press("SettingsPopLandscape/WinningHintsButton"));
    EXPECT_TRUE(gm.review.winningHints());
    ASSERT_TRUE(play.game.press("SettingsDone"));
    play.game.advance(0.5);
    play.game.restart();
    play.game.waitForSplash();
    EXPECT_TRUE(play.game.gm().review.winningHints());
}

class LostOnALine : public testing::TestWithParam<int> {};

TEST_P(LostOnALine, ThePanelNamesTheLastWinnableMoveAsThePlainSearchFindsIt) {
    Game play(7);
    play.loseAWinnableDeal(GetParam());
    gameManagerScript& gm = play.gm();
    const int n = *gm.review.lastWinnableMove();
    EXPECT_EQ(play.game.object("GameOVerPop/WinningLineText").text()->text(),
              YouLosePop::lineText(n));
    EXPECT_TRUE(PlainSearch().winnable(tableAfterMoves(gm, static_cast<std::size_t>(n))));
    EXPECT_FALSE(PlainSearch().winnable(tableAfterMoves(gm, static_cast<std::size_t>(n) + 1)));
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, LostOnALine, testing::Range(0, layouts::kLayoutCount));

TEST(LostOnALine, GoBackReturnsTheDealToThePlayerAtThatMoveAndItsWinCounts) {
    Game play(8);
    play.loseAWinnableDeal(0);
    gameManagerScript& gm = play.gm();
    const int n = *gm.review.lastWinnableMove();
    const int losses = play.losses();
    ASSERT_TRUE(play.game.press("BackToLineButton"));
    EXPECT_FALSE(play.game.press("BackToLineButton")) << "the panel has gone";
    ASSERT_TRUE(advanceUntil(
        play.game, [&] { return !gm.review.busy(); }, 30));
    EXPECT_EQ(static_cast<int>(gm.UndoList.size()), n);
    EXPECT_EQ(gm.gameTempValueSave.saveValue, 1);
    EXPECT_EQ(dealInvariantViolation(gm), "");
    EXPECT_EQ(play.losses(), losses) << "the loss stays counted, once";

    // The deal is the player's again: the clock runs, and the solver's line wins it.
    const std::string clock = play.game.dump()["clock"];
    const Solution line = DealSolver().solve(tableAfterMoves(gm, gm.UndoList.size()));
    ASSERT_EQ(line.verdict, Verdict::Winnable);
    const int wins = gm.totalWins();
    for (int position : line.line) {
        ASSERT_TRUE(play.game.clickCard(position));
        play.game.advance(kBetweenPresses);
    }
    EXPECT_NE(std::string(play.game.dump()["clock"]), clock);
    EXPECT_EQ(gm.totalWins(), wins + 1);
}

// Back on the winning line the deal is the same one: the history keeps one line for it, with
// how it ended last, and the Daily Deal's day is won by its win as by a replay's.
TEST(LostOnALine, ADealTakenBackKeepsOneHistoryLineAndItsWinCountsForTheDay) {
    std::unique_ptr<Game> play;
    for (int day = 1;; ++day) {
        ASSERT_LE(day, 28) << "no daily deal of January that the first-card player loses";
        const std::string date =
            "2027-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        play = std::make_unique<Game>(12, GameDriver::SettingValues{{"game.date", date}});
        play->game.dealNew();
        ASSERT_TRUE(play->gm().PlayDailyDeal());
        play->game.advance(kDealSettles);
        if (play->playGreedilyToTheEnd() &&
            advanceUntil(
                play->game, [&] { return play->gm().review.lastWinnableMove().has_value(); }, 3))
            break;
    }
    gameManagerScript& gm = play->gm();
    const auto history = [&gm] { return gm.dealHistory()->deals(); };
    const auto dayFigures = [&gm] { return gm.dailyRecord()->figures(gm.today()); };
    ASSERT_EQ(history().size(), 1u);
    EXPECT_EQ(dayFigures(), (DailyFigures{1, 0, 0, 0}));

    const auto goBack = [&] {
        ASSERT_TRUE(play->game.press("BackToLineButton"));
        ASSERT_TRUE(advanceUntil(
            play->game, [&] { return !gm.review.busy(); }, 30));
    };
    // The same play from there loses again: still one line, the last loss in it.
    goBack();
    ASSERT_TRUE(play->playGreedilyToTheEnd());
    ASSERT_TRUE(advanceUntil(
        play->game, [&] { return gm.review.lastWinnableMove().has_value(); }, 3));
    ASSERT_EQ(history().size(), 1u);
    EXPECT_FALSE(history().back().won);
    EXPECT_EQ(history().back().moves, gm.moveScriptReference->MoveCounter);
    EXPECT_EQ(dayFigures(), (DailyFigures{1, 0, 0, 0}));

    goBack();
    const Solution line = DealSolver().solve(tableAfterMoves(gm, gm.UndoList.size()));
    ASSERT_EQ(line.verdict, Verdict::Winnable);
    for (int position : line.line) {
        ASSERT_TRUE(play->game.clickCard(position));
        play->game.advance(kBetweenPresses);
    }
    ASSERT_TRUE(gm.deal.cleared());
    ASSERT_EQ(history().size(), 1u);
    EXPECT_TRUE(history().back().won);
    EXPECT_EQ(history().back().moves, gm.moveScriptReference->MoveCounter);
    EXPECT_FALSE(history().back().grade.empty());
    EXPECT_EQ(dayFigures(), (DailyFigures{1, 1, 1, 1}));
}

TEST(LostOnALine, ShowMePlaysAWinningLineThatCountsForNothing) {
    Game play(9);
    play.loseAWinnableDeal(3);
    gameManagerScript& gm = play.gm();
    const GameValues before = gm.gameTempValueSave;
    const int wins = gm.totalWins();
    ASSERT_FALSE(play.game.active("NewGamePop"));
    const std::string clock = play.game.dump()["clock"];
    ASSERT_TRUE(play.game.press("ShowMeButton"));
    ASSERT_TRUE(advanceUntil(
        play.game, [&] { return play.game.active("NewGamePop"); }, 90));
    EXPECT_TRUE(gm.deal.cleared()) << "the line was shown to its end";
    play.game.advance(3);
    EXPECT_EQ(std::string(play.game.dump()["clock"]), clock) << "the lost deal's clock stays";
    EXPECT_EQ(gm.totalWins(), wins);
    EXPECT_EQ(play.losses(), before.loseCount);
    EXPECT_EQ(gm.gameTempValueSave.SaveStrek, 0);
    EXPECT_EQ(gm.gameTempValueSave.Beststrek, before.Beststrek);
    EXPECT_EQ(gm.gameTempValueSave.AirplaneBestScore, before.AirplaneBestScore);
    EXPECT_EQ(gm.gameTempValueSave.saveValue, 0);
    EXPECT_FALSE(gm.EndAnimationManagerSCript->isPlaying());
    EXPECT_FALSE(gm.WinAnimationClear->activeSelf());
    EXPECT_FALSE(play.game.active("YouWinPop"));
    for (const cardPrefabScript* card : gm.cards) EXPECT_FALSE(card->object().activeSelf());
    EXPECT_FALSE(play.game.object("HintButton").button()->enabled());
    EXPECT_FALSE(play.game.object("UndoButton").button()->enabled());
    // Nothing of it is resumed.
    play.game.app().engine().setFocus(false);
    play.game.restart();
    play.game.waitForSplash();
    EXPECT_EQ(play.game.gm().gameTempValueSave.saveValue, 0);
    EXPECT_EQ(play.game.gm().totalWins(), wins);
}

// Presses made while the table is taken back or a line is shown, at a given time after
// the lose panel's button.
struct AwkwardPress {
    const char* name;
    const char* button;  // the lose panel's button pressed first
    double at;
    std::function<void(GameHarness&)> press;
    bool dealsAnew;
};

class PressesWhileShown : public testing::TestWithParam<AwkwardPress> {};

TEST_P(PressesWhileShown, LeaveOneWholeDealAndTheLossCountedOnce) {
    const AwkwardPress& c = GetParam();
    Game play(10);
    play.loseAWinnableDeal(0);
    gameManagerScript& gm = play.gm();
    const int losses = play.losses();
    const int wins = gm.totalWins();
    ASSERT_TRUE(play.game.press(c.button));
    play.game.advance(c.at);
    c.press(play.game);
    ASSERT_TRUE(advanceUntil(
        play.game, [&] { return !gm.review.busy(); }, 90));
    play.game.advance(2);
    EXPECT_EQ(play.losses(), losses);
    EXPECT_EQ(gm.totalWins(), wins);
    EXPECT_FALSE(play.game.active("YouWinPop"));
    if (c.dealsAnew) {
        // A new deal, whole and untouched by the line that was being shown.
        EXPECT_EQ(gm.gameTempValueSave.saveValue, 1);
        EXPECT_EQ(dealInvariantViolation(gm), "");
        EXPECT_TRUE(gm.UndoList.empty());
    } else if (std::string(c.button) == "ShowMeButton") {
        EXPECT_TRUE(gm.deal.cleared());
        // The popup offers the next deal, unless the player brought up the quit panel.
        EXPECT_NE(play.game.active("NewGamePop"), play.game.active("QuitPop"));
        EXPECT_EQ(gm.gameTempValueSave.saveValue, 0);
    } else {
        EXPECT_EQ(gm.gameTempValueSave.saveValue, 1);
        EXPECT_EQ(dealInvariantViolation(gm), "");
    }
}

void newDeal(GameHarness& game) {
    ASSERT_TRUE(game.press("NewGameButton"));
    game.advance(0.05);
    ASSERT_TRUE(game.press("NewDealButton"));
    game.advance(kDealSettles);
}

void pressACard(GameHarness& game) {
    const std::vector<int> playable = game.gm().deal.playablePositions();
    if (!playable.empty()) game.clickCard(playable.front());
}

void refused(GameHarness& game, const char* name) {
    EXPECT_FALSE(game.press(name)) << name;
}

const AwkwardPress kAwkwardPresses[] = {
    {"NewDealAtOnce", "ShowMeButton", 0, newDeal, true},
    {"NewDealMidShow", "ShowMeButton", 2.5, newDeal, true},
    {"NewDealMidRewind", "BackToLineButton", 0.1, newDeal, true},
    {"CardMidShow", "ShowMeButton", 2.5, pressACard, false},
    {"CardMidRewind", "BackToLineButton", 0.1, pressACard, false},
    {"HintUndoAndTheOtherButtonMidShow", "ShowMeButton", 1,
     [](GameHarness& g) {
         for (const char* name : {"HintButton", "UndoButton", "BackToLineButton", "ShowMeButton"})
             refused(g, name);
     },
     false},
    {"BackKeyMidShow", "ShowMeButton", 1,
     [](GameHarness& g) { g.app().engine().input.pressBack(); }, false},
};

INSTANTIATE_TEST_SUITE_P(AtAwkwardMoments, PressesWhileShown, testing::ValuesIn(kAwkwardPresses),
                         [](const auto& info) { return std::string(info.param.name); });
