// One deal on the table at a time. Around a loss, with the New Game popup brought up as
// the last card is drawn, two controls that start a deal are pressed one after the other
// (every ordered pair, from the same frame to a second apart): whatever the order, the
// table ends as at most one deal of 52 distinct cards, the lose panel never stands over
// the New Game choices, the loss is counted once if the deal ended, and the save on disk
// resumes the deal.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "controller/gameManagerScript.h"
#include "game/DealInvariants.h"
#include "game/DesignedDeals.h"
#include "platform/Engine.h"
#include "platform/KeyPress.h"
#include "records/GameValues.h"
#include "records/GameValuesImp.h"
#include "rules/DealState.h"
#include "support/GameHarness.h"
#include "support/ReadFile.h"

namespace {

// Every control that starts a deal, or (N) opens the popup that does.
const std::vector<std::string>& controls() {
    static const std::vector<std::string> all{"NewDealButton",       "ReplayButton",
                                              "PlayDealButton",      "YouLoseRestartButton",
                                              "YouLoseReplayButton", "key N"};
    return all;
}

// When the first press comes, after the last draw: during its flight, between the lose
// test and the lose panel, and once the lose panel is up.
constexpr double kFirstPressAt[] = {0.1, 0.5, 0.8};
// Between the two presses: the same frame, the next one, and longer.
constexpr double kGaps[] = {0, GameDriver::kFrameStep, 0.3, 1.0};

struct Pair {
    std::string first, second;
};

std::vector<Pair> orderedPairs() {
    std::vector<Pair> pairs;
    for (const std::string& a : controls())
        for (const std::string& b : controls())
            if (a != b) pairs.push_back({a, b});
    return pairs;
}

void pressControl(GameHarness& game, const std::string& control) {
    if (control == "key N") {
        game.app().engine().input.pressKey({engine::Key::N});
    } else {
        game.press(control);  // a control that is not up takes no press, as for a player
    }
}

// Advances frame by frame, checking that the end-of-deal panel never stands beside the
// choices of the next deal.
void advanceWatching(GameHarness& game, double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += GameDriver::kFrameStep) {
        game.advance(GameDriver::kFrameStep);
        ASSERT_FALSE(game.active("GameOVerPop") &&
                     (game.active("NewGamePop") || game.active("DealNumberPop")))
            << "the lose panel stands over the New Game choices";
    }
}

class OneDealAtATime : public ::testing::TestWithParam<std::tuple<Pair, double>> {};

TEST_P(OneDealAtATime, TwoPressesAroundALossLeaveOneWholeDeal) {
    const auto& [pair, gap] = GetParam();
    for (double firstAt : kFirstPressAt) {
        SCOPED_TRACE("first press " + std::to_string(firstAt) + " s after the last draw");
        GameHarness game;
        game.dealLayout(0);
        game.dealOrder(hopelessDeal());
        gameManagerScript& gm = game.gm();
        for (int draw = 0; draw < 22; ++draw) {
            ASSERT_TRUE(game.clickCard(50 - draw));
            game.advance(0.3);
        }
        // The last draw, and at once the New Game popup with its number keypad typed in,
        // so that each of its three controls is one press away.
        ASSERT_TRUE(game.clickCard(28));
        ASSERT_TRUE(game.press("NewGameButton"));
        game.advance(0.05);
        ASSERT_TRUE(game.press("DealNumberButton"));
        for (const char* digit : {"Digit4", "Digit2"}) ASSERT_TRUE(game.press(digit));
        if (pair.first != "PlayDealButton" && pair.second != "PlayDealButton") {
            ASSERT_TRUE(game.press("DealNumberClose"));
        }

        // A deal started before the last draw has landed abandons the old deal before its
        // end, which then counts as neither won nor lost.
        int lossesAtTheNewDeal = -1;
        auto press = [&](const std::string& control) {
            const int losses = gm.gameTempValueSave.loseCount;
            pressControl(game, control);
            if (lossesAtTheNewDeal < 0 && !gm.tableAtRest()) lossesAtTheNewDeal = losses;
        };
        advanceWatching(game, firstAt - 0.05);
        press(pair.first);
        advanceWatching(game, gap);
        press(pair.second);
        advanceWatching(game, 5);

        EXPECT_EQ(gm.gameTempValueSave.loseCount, lossesAtTheNewDeal < 0 ? 1 : lossesAtTheNewDeal)
            << "the deals that ended";
        EXPECT_EQ(gm.gameTempValuesImp.TotalWin, 0);
        if (gm.gameTempValueSave.saveValue == 1) {
            EXPECT_EQ(dealInvariantViolation(gm), "");
            EXPECT_EQ(gm.cardPositionSave.size(), 52u);
            // The deal in play is what the save holds, and the next start resumes it.
            const std::vector<int> dealt = gm.cardPositionSave;
            game.app().engine().setFocus(false);
            game.restart();
            game.waitForSplash();
            EXPECT_EQ(game.gm().gameTempValueSave.saveValue, 1);
            EXPECT_EQ(game.gm().cardPositionSave, dealt);
            EXPECT_FALSE(game.logHas("cannot be resumed"));
        } else {
            EXPECT_TRUE(game.active("GameOVerPop")) << "no deal and no lose panel";
        }
    }
}

std::string pairName(const ::testing::TestParamInfo<std::tuple<Pair, double>>& info) {
    const auto& [pair, gap] = info.param;
    auto clean = [](std::string s) {
        std::erase(s, ' ');
        return s;
    };
    return clean(pair.first) + "_then_" + clean(pair.second) + "_after_" +
           std::to_string(static_cast<int>(gap * 1000)) + "ms";
}

INSTANTIATE_TEST_SUITE_P(EveryPairAndGap, OneDealAtATime,
                         ::testing::Combine(::testing::ValuesIn(orderedPairs()),
                                            ::testing::ValuesIn(kGaps)),
                         pairName);

// The same around a win: from the winning click, through the table-cleared show, to the
// win panel's buttons.
class OneDealAfterAWin : public ::testing::TestWithParam<std::tuple<Pair, double>> {};

const std::vector<Pair>& winPairs() {
    static const std::vector<Pair> all = [] {
        const std::vector<std::string> controls{"YouWinRestartButton", "YouWinReplayButton",
                                                "NewDealButton", "key N"};
        std::vector<Pair> pairs;
        for (const std::string& a : controls)
            for (const std::string& b : controls)
                if (a != b) pairs.push_back({a, b});
        return pairs;
    }();
    return all;
}

TEST_P(OneDealAfterAWin, TwoPressesLeaveOneWholeDeal) {
    const auto& [pair, gap] = GetParam();
    // Just after the winning click, and once the win panel is up (the show takes about 6 s).
    for (double firstAt : {0.05, 7.0}) {
        SCOPED_TRACE("first press " + std::to_string(firstAt) + " s after the winning click");
        GameHarness game;
        game.dealLayout(0);
        game.dealOrder(winnableDeal());
        gameManagerScript& gm = game.gm();
        gm.gameTempValueSave.EndAnimation = false;
        const std::vector<int> order = tripeaksClearingOrder();
        for (std::size_t k = 0; k + 1 < order.size(); ++k) {
            ASSERT_TRUE(game.clickCard(order[k]));
            game.advance(0.7);
        }
        ASSERT_TRUE(game.clickCard(order.back()));
        advanceWatching(game, firstAt);
        pressControl(game, pair.first);
        advanceWatching(game, gap);
        pressControl(game, pair.second);
        advanceWatching(game, 8);

        EXPECT_EQ(gm.gameTempValuesImp.TotalWin, 1) << "the won deal counted once";
        EXPECT_EQ(gm.gameTempValueSave.loseCount, 0);
        if (gm.gameTempValueSave.saveValue == 1) {
            EXPECT_EQ(dealInvariantViolation(gm), "");
        } else {
            EXPECT_TRUE(game.active("YouWinPop")) << "no deal and no win panel";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPairAndGap, OneDealAfterAWin,
                         ::testing::Combine(::testing::ValuesIn(winPairs()),
                                            ::testing::ValuesIn(kGaps)),
                         pairName);

// A request while a deal is being dealt is refused with a log line, and the deal being
// dealt is the one that stays.
TEST(DealRequests, ARequestWhileDealingIsRefused) {
    GameHarness game;
    game.dealLayout(0);
    gameManagerScript& gm = game.gm();
    ASSERT_TRUE(gm.NewGameButtonFN(false));
    const std::vector<int> first = gm.ReplayList;
    game.advance(1);
    EXPECT_FALSE(gm.NewGameButtonFN(true));
    EXPECT_FALSE(gm.PlayDealNumber(42));
    EXPECT_TRUE(game.logHas("New Deal refused: a deal is being dealt") ||
                game.logHas("Replay refused: a deal is being dealt"));
    EXPECT_TRUE(game.logHas("Play Deal Number refused: a deal is being dealt"));
    game.advance(4);
    EXPECT_EQ(gm.ReplayList, first);
    EXPECT_EQ(dealInvariantViolation(gm), "");
    EXPECT_TRUE(gm.tableAtRest());
}

// A table that is not one whole deal is never written over the last good save.
TEST(DealRequests, ASaveOfABrokenTableIsRefused) {
    GameHarness game;
    game.dealLayout(0);
    gameManagerScript& gm = game.gm();
    gm.savedata();
    const std::string before = readFile(game.dataDir() / "save.json");
    ASSERT_TRUE(game.clickCard(gm.SideCardList.back()));
    game.advance(1);
    DealState::Lists broken = gm.deal.lists();
    broken.SideCardList.push_back(broken.SideCardList.front());  // a card in two places
    gm.deal.restore(std::move(broken));
    gm.savedata();
    EXPECT_EQ(readFile(game.dataDir() / "save.json"), before);
    EXPECT_TRUE(game.logHas("the save is refused and the files keep the last one"));
}

}  // namespace
