// A finished deal reaches the game services as the game played it: its number and layout,
// every press that changed it in order with non-decreasing times, and the game's own
// figures; a deal that has no number is not handed over.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "platform/GameServices.h"
#include "records/GameValues.h"
#include "records/PressLog.h"
#include "rules/CalendarDate.h"
#include "rules/DailyDeal.h"
#include "rules/DealNumber.h"
#include "rules/DealSolver.h"
#include "rules/LayoutCatalog.h"
#include "services/ServicesPlay.h"
#include "support/SolverLine.h"

namespace {

class DealResult : public testing::TestWithParam<int> {};

TEST_P(DealResult, AWonDealIsHandedOverWithItsNumberAndEveryPressInOrder) {
    const int layout = GetParam();
    GameHarness game(3);
    game.dealLayout(layout);
    // Counts up from 11 to the first deal number whose winning line has at least 8 presses, which
    // leaves room for the undo after the third one.
    std::uint32_t number = 11;
    std::vector<int> line;
    while ((line = solverLine(layout, number)).size() < 8) ++number;
    ASSERT_TRUE(game.gm().PlayDealNumber(number));
    game.advance(4);

    std::vector<int> pressed;
    for (std::size_t k = 0; k < line.size(); ++k) {
        ASSERT_TRUE(game.clickCard(line[k]));
        pressed.push_back(line[k]);
        game.advance(0.7);
        // An undo is logged as an entry of its own and does not erase the press before it, so a
        // line of 8 presses should give 10 entries: the third card, kUndo, the third card again,
        // then the rest.
        if (k == 2) {  // an undo, and the same press again
            ASSERT_TRUE(game.press("UndoButton"));
            pressed.push_back(engine::Press::kUndo);
            game.advance(0.7);
            ASSERT_TRUE(game.clickCard(line[k]));
            pressed.push_back(line[k]);
            game.advance(0.7);
        }
    }
    const engine::LocalGameServices& services = game.app().gameServices();
    // Stops the test here unless exactly one result came, before lastResult() is dereferenced.
    ASSERT_EQ(services.resultsReceived(), 1);
    const engine::DealResult& result = *services.lastResult();
    gameManagerScript& gm = game.gm();
    EXPECT_EQ(result.layout, layout);
    EXPECT_EQ(result.deal, number);
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.daily, "") << "an ordinary deal";
    EXPECT_EQ(result.score, gm.gameTempValueSave.TripeaksScore);
    // Compared with the game's own counter, not with pressed.size(), so the test takes no view on
    // how an undo counts as a move.
    EXPECT_EQ(result.moves, gm.moveScriptReference->MoveCounter);
    std::vector<int> positions;
    long long last = 0;
    for (const engine::Press& press : result.presses) {
        positions.push_back(press.position);
        // Equal times are allowed; only going backwards fails.
        EXPECT_GE(press.ms, last);
        last = press.ms;
    }
    EXPECT_EQ(positions, pressed);
    // Presses are 0.7 s apart, so 10 of them have 9 gaps and the last must be at 6300 ms or later.
    EXPECT_GE(last, static_cast<long long>((pressed.size() - 1) * 700)) << "game time between them";

    // The next deal starts a log of its own.
    game.advance(services_play::kToWinPanel);
    ASSERT_TRUE(game.press("YouWinReplayButton"));
    game.advance(4);
    // The replay deals the same cards, so the line's first press is possible again. A single entry
    // afterwards shows that the finished deal's presses are gone from the log.
    ASSERT_TRUE(game.clickCard(line[0]));
    EXPECT_EQ(gm.pressLog.presses().size(), 1u);
}

// Range leaves out its end, so the layouts run from 0 to kLayoutCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryLayout, DealResult, testing::Range(0, layouts::kLayoutCount));

TEST(DealResultOfTheDailyDeal, NamesItsDay) {
    // Fixing the game's date lets DailyDeal::forDate below work out the same deal, whatever day
    // the test runs on.
    GameHarness game(3, {{"game.date", "2027-01-03"}});
    game.dealLayout(0);
    ASSERT_TRUE(game.gm().PlayDailyDeal());
    game.advance(4);
    const DailyDeal daily = DailyDeal::forDate(*CalendarDate::parse("2027-01-03"));
    const std::vector<int> line = solverLine(daily.layout, daily.number);
    // With an empty line the loop would press nothing and the deal would not be won.
    ASSERT_FALSE(line.empty());
    for (int position : line) {
        ASSERT_TRUE(game.clickCard(position));
        game.advance(0.7);
    }
    const std::optional<engine::DealResult>& result = game.app().gameServices().lastResult();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->deal, daily.number);
    EXPECT_EQ(result->layout, daily.layout);
    EXPECT_EQ(result->daily, "2027-01-03");
}

TEST(DealResultWithoutNumber, IsNotHandedOverAndTheLogSaysWhy) {
    GameHarness game;
    game.dealLayout(0);
    // Dealt from a given card order, not from a number, so the win has no deal number to report.
    game.dealOrder(winnableDeal());
    services_play::playTheWin(game);
    EXPECT_EQ(game.app().gameServices().resultsReceived(), 0);
    EXPECT_TRUE(game.logHas("This deal has no deal number; its result is not posted"));
}

}  // namespace
