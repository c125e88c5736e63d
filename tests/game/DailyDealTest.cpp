// The Daily Deal in the running game: the same deal for a date on any installation and a
// new one the next day, played from the New Game popup; its win counts as any deal's, in
// the history and in the Daily Deal's own figures, and all of it comes back after a restart.

#include <gtest/gtest.h>

#include "controller/DealPicker.h"
#include "controller/gameManagerScript.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "records/DailyRecord.h"
#include "records/DealHistory.h"
#include "records/GameValues.h"
#include "rules/DailyDeal.h"
#include "rules/DealGrade.h"
#include "rules/DealNumber.h"
#include "rules/DealSolver.h"
#include "rules/DealState.h"
#include "support/GameHarness.h"

namespace {

constexpr double kDealSettles = 4;
constexpr double kBetweenPresses = 0.6;

void playDaily(GameHarness& game) {
    ASSERT_TRUE(game.press("NewGameButton"));
    game.advance(0.5);
    ASSERT_TRUE(game.press("DailyDealButton"));
    game.advance(kDealSettles);
}

}  // namespace

TEST(DailyDeal, TheSameDateDealsTheSameDealOnAnyInstallationAndTheNextDayANewOne) {
    GameHarness first(3, {{"game.date", "2027-01-03"}});
    GameHarness second(41, {{"game.date", "2027-01-03"}});
    GameHarness nextDay(3, {{"game.date", "2027-01-04"}});
    for (GameHarness* game : {&first, &second, &nextDay}) {
        game->dealNew();  // some other deal on the table first
        playDaily(*game);
    }
    const DailyDeal expected = *DailyDeal::forDate(2027, 1, 3);
    for (GameHarness* game : {&first, &second}) {
        EXPECT_EQ(game->gm().gameTempValueSave.layout, expected.layout);
        EXPECT_EQ(game->gm().dealPicker.current(), expected.number);
        EXPECT_EQ(game->gm().cardPositionSave, DealNumber::order(expected.number));
    }
    EXPECT_NE(nextDay.gm().dealPicker.current(), expected.number);
    EXPECT_EQ(nextDay.gm().dealPicker.current(), DailyDeal::forDate(2027, 1, 4)->number);
}

TEST(DailyDeal, AWinCountsAsAnyDealsAndForItsDayAndComesBackAfterARestart) {
    GameHarness game(7, {{"game.date", "2027-01-03"}});
    game.dealNew();
    gameManagerScript& gm = game.gm();
    gm.gameTempValueSave.EndAnimation = false;
    gm.gameTempValueSave.Rated = true;
    playDaily(game);
    const int winsBefore = gm.totalWins();
    std::array<int, 52> values{};
    std::copy(gm.cardPositionSave.begin(), gm.cardPositionSave.end(), values.begin());
    const Solution solution = DealSolver(DailyDeal::kNodeLimit)
                                  .solve(SolverTable::fresh(gm.gameTempValueSave.layout, values));
    ASSERT_EQ(solution.verdict, Verdict::Winnable);
    // The deal's grade follows its day and number.
    const DealGrade grade =
        DealGrader(200'000'000).grade(SolverTable::fresh(gm.gameTempValueSave.layout, values));
    // A restart halfway through: the resumed deal still counts for its day.
    const std::size_t half = solution.line.size() / 2;
    for (std::size_t k = 0; k < half; ++k) {
        ASSERT_TRUE(game.clickCard(solution.line[k]));
        game.advance(kBetweenPresses);
    }
    game.app().engine().setFocus(false);
    game.restart();
    game.waitForSplash();
    for (std::size_t k = half; k < solution.line.size(); ++k) {
        ASSERT_TRUE(game.clickCard(solution.line[k]));
        game.advance(kBetweenPresses);
    }
    ASSERT_TRUE(game.gm().deal.cleared());
    EXPECT_EQ(game.gm().totalWins(), winsBefore + 1);
    game.advance(12);  // the win sequence and its panel
    EXPECT_EQ(game.object("YouWinPop/DealNumberText").text()->text(),
              "Daily Deal 2027-01-03 \u00b7 Deal " +
                  std::to_string(*game.gm().dealPicker.current()) + " \u00b7 " +
                  std::string(gradeName(grade)));

    game.restart();
    game.waitForSplash();
    const gameManagerScript& after = game.gm();
    const DailyFigures figures = after.dailyRecord()->figures(after.today());
    EXPECT_EQ(figures, (DailyFigures{1, 1, 1, 1}));
    // The first New Deal, left for the daily one, never finished: it is not in the history.
    ASSERT_EQ(after.dealHistory()->deals().size(), 1u);
    const FinishedDeal& finished = after.dealHistory()->deals().back();
    const DailyDeal daily = *DailyDeal::forDate(2027, 1, 3);
    EXPECT_EQ(finished.date, (CalendarDate{2027, 1, 3}));
    EXPECT_EQ(finished.layout, daily.layout);
    EXPECT_EQ(finished.number, daily.number);
    EXPECT_TRUE(finished.won);
    EXPECT_EQ(finished.moves, static_cast<int>(solution.line.size()));
    EXPECT_FALSE(finished.grade.empty());
    EXPECT_EQ(finished.score, after.gameTempValueSave.TripeaksScore);
}
