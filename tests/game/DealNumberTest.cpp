// Deal numbers and the solver in the running game: a number deals its shuffle and comes
// back with the resumed deal, the solver's winning lines win when a player presses them,
// "winnable deals only" deals only winnable deals, and the lose panel says whether a
// replay could win.

#include <gtest/gtest.h>

#include "controller/DealPicker.h"
#include "controller/gameManagerScript.h"
#include "game/DesignedDeals.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "records/GameValues.h"
#include "rules/DealGrade.h"
#include "rules/DealNumber.h"
#include "rules/DealSolver.h"
#include "rules/DealState.h"
#include "rules/LayoutCatalog.h"
#include "rules/PlayRule.h"
#include "support/GameHarness.h"
#include "support/ReadFile.h"

namespace {

// Seconds given to advance() after a deal starts, so that the table is read and pressed only once
// the cards are down.
constexpr double kDealSettles = 4;
// Longer than a flight to the pile and a flip, so that every card pressed has landed.
constexpr double kBetweenPresses = 0.6;
// Winnable deals per layout whose solver line is pressed through the game.
constexpr int kLinesPerLayout = 30;

// Runs the solver with its default limit, so the verdict may be Unknown as well as Winnable or
// NotWinnable; callers compare with the exact verdict they need. `order` must not exceed 52 cards,
// because std::copy does not check the end of the array.
Solution solve(int layout, const std::vector<int>& order) {
    std::array<int, 52> values{};
    std::copy(order.begin(), order.end(), values.begin());
    return DealSolver().solve(SolverTable::fresh(layout, values));
}

// The grade's name, as the end panels show it beside the number.
std::string gradeOf(int layout, std::uint32_t number) {
    // The same number can grade differently on another layout, so the layout goes in with it. The
    // cards are rebuilt from the number alone, which keeps the expected grade independent of what
    // the running game holds.
    std::array<int, 52> values{};
    const std::vector<int> order = DealNumber::order(number);
    std::copy(order.begin(), order.end(), values.begin());
    return std::string(
        gradeName(DealGrader(200'000'000).grade(SolverTable::fresh(layout, values))));
}

std::string textOf(GameHarness& game, const std::string& path) {
    return game.object(path).text()->text();
}

// Goes straight to the controller without the popup. The number fixes only the order of the cards;
// the layout is the one already on the table, so tests call dealLayout first.
void playNumber(GameHarness& game, std::uint32_t number) {
    game.gm().PlayDealNumber(number);
    game.advance(kDealSettles);
}

}  // namespace

TEST(DealNumbers, ANumberDealsItsShuffleOnTheTablesLayoutAndIsKeptBesideTheDeal) {
    GameHarness game(5);
    game.dealLayout(2);
    playNumber(game, 424242);
    gameManagerScript& gm = game.gm();
    EXPECT_EQ(gm.gameTempValueSave.layout, 2);
    EXPECT_EQ(gm.cardPositionSave, DealNumber::order(424242));
    // ReplayList must hold the same order as the table, since a replay deals from it.
    EXPECT_EQ(gm.ReplayList, DealNumber::order(424242));
    EXPECT_EQ(game.app().engine().preferences.getInt(DealPicker::kNumberKey), 424242);

    // A replay deals the same number again; a saved deal resumes with it.
    gm.NewGameButtonFN(true);
    game.advance(kDealSettles);
    EXPECT_EQ(gm.dealPicker.current(), 424242u);
    // Focus is lost before the restart, as when a player leaves the game; afterwards the deal must
    // come back still in progress, with saveValue 1.
    game.app().engine().setFocus(false);
    game.restart();
    game.waitForSplash();
    EXPECT_EQ(game.gm().gameTempValueSave.saveValue, 1);
    EXPECT_EQ(game.gm().dealPicker.numberText(), "Deal 424242");
}

TEST(DealNumbers, ANumberThatDoesNotDealTheSavedDealIsLeftOut) {
    GameHarness game(5);
    game.dealNew();
    game.app().engine().setFocus(false);
    // The order of steps matters: the false number goes in after the focus loss, so nothing done
    // at that moment can replace it, and before the restart that reads it. The shuffle of 77 is
    // not the saved deal, so the number is dropped while the deal itself resumes.
    game.app().engine().preferences.setInt(DealPicker::kNumberKey, 77);
    game.restart();
    game.waitForSplash();
    EXPECT_EQ(game.gm().gameTempValueSave.saveValue, 1);
    EXPECT_EQ(game.gm().dealPicker.current(), std::nullopt);
    EXPECT_TRUE(game.logHas("does not match the saved deal"));
}

TEST(DealNumbers, TheCommandLineDealStartsAtOnceAndABadOneIsLoggedAndIgnored) {
    // The setting is handed over at construction and nothing is pressed, so the deal on the table
    // can only come from game.deal.
    GameHarness asked(5, {{"game.deal", "31337"}});
    asked.advance(kDealSettles);
    EXPECT_EQ(asked.gm().cardPositionSave, DealNumber::order(31337));
    EXPECT_FALSE(asked.active("NewGamePop"));

    GameHarness bad(5, {{"game.deal", "0"}});
    bad.advance(kDealSettles);
    EXPECT_TRUE(bad.logHas("game.deal is not a deal number"));
    // 0 lies below the lowest deal number, 1. An empty cardPositionSave shows that no other deal
    // was started in its place.
    EXPECT_TRUE(bad.gm().cardPositionSave.empty());
}

class SolverLineInGame : public testing::TestWithParam<int> {};

// The solver's line is a list of positions in the order to press them, stock draws included, so
// pressing it card by card must clear the table without any other move.
TEST_P(SolverLineInGame, PressingTheSolversLineWinsTheDeal) {
    const int layout = GetParam();
    GameHarness game(9);
    game.dealLayout(layout);
    // Each win goes straight to the win panel: no celebration, no rate prompt.
    game.gm().gameTempValueSave.EndAnimation = false;
    game.gm().gameTempValueSave.Rated = true;
    int won = 0;
    // Counts wins, not numbers: a deal that is unwinnable or undecided is skipped without raising
    // `won`. If 100 were not winnable, 101 would be tried next, until kLinesPerLayout deals have
    // been won.
    for (std::uint32_t number = 100; won < kLinesPerLayout; ++number) {
        const Solution solution = solve(layout, DealNumber::order(number));
        if (solution.verdict != Verdict::Winnable) continue;
        SCOPED_TRACE("deal " + std::to_string(number));
        // One game plays all the deals of a layout, so its total keeps growing and each win is
        // checked as a step of one.
        const int winsBefore = game.gm().totalWins();
        playNumber(game, number);
        for (int position : solution.line) {
            ASSERT_TRUE(game.clickCard(position)) << "position " << position;
            game.advance(kBetweenPresses);
        }
        EXPECT_TRUE(game.gm().deal.cleared());
        EXPECT_EQ(game.gm().totalWins(), winsBefore + 1);
        game.advance(12);  // the win sequence and its panel
        EXPECT_EQ(textOf(game, "YouWinPop/DealNumberText"),
                  "Deal " + std::to_string(number) + " \u00b7 " + gradeOf(layout, number));
        // The win panel is closed before the next number is dealt, so the next check of its text
        // cannot read a panel left open.
        ASSERT_TRUE(game.press("YouWinCloseButton"));
        game.advance(1);
        ++won;
    }
}

// Range leaves out its upper end, so the layouts run from 0 to kLayoutCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryLayout, SolverLineInGame, testing::Range(0, layouts::kLayoutCount));

TEST(WinnableDealsOnly, EveryNewDealCanBeWonAndOffDealsAnyShuffle) {
    GameHarness game(21);
    game.dealLayout(5);  // Gridlock: about four deals in ten cannot be won
    gameManagerScript& gm = game.gm();
    ASSERT_FALSE(gm.dealPicker.winnableOnly());
    gm.dealPicker.setWinnableOnly(true);
    for (int i = 0; i < 8; ++i) {
        game.dealNew();
        EXPECT_EQ(solve(5, gm.cardPositionSave).verdict, Verdict::Winnable);
        // The deal must still be the plain shuffle of its number: the switch may choose another
        // number but never rearrange the cards.
        EXPECT_EQ(gm.cardPositionSave, DealNumber::order(*gm.dealPicker.current()));
    }
    gm.dealPicker.setWinnableOnly(false);
    int unwinnable = 0;
    for (int i = 0; i < 12; ++i) {
        game.dealNew();
        if (solve(5, gm.cardPositionSave).verdict == Verdict::NotWinnable) ++unwinnable;
    }
    // With about four deals in ten unwinnable, twelve deals without one have a chance of 0.6 to
    // the 12th, about 0.2 percent. Undecided deals are not counted.
    EXPECT_GT(unwinnable, 0);
}

// Drawing the whole stock without a play loses a deal of `layout` whose last stock card
// fits no face-up card.
bool lostByDrawing(int layout, const std::vector<int>& order) {
    const layouts::LayoutData& data = *layouts::layoutByNumber(layout);
    // Only the cards uncovered at the start matter, because without a play nothing else turns up.
    // The stock is drawn from position 50 down to cardTurnCheck(), the first position after the
    // layout, so that card is on top of the pile when the stock runs out.
    for (int p : data.table.uncovered())
        if (PlayRule::playableRank(order[p], order[data.cardTurnCheck()]) != PlayRule::kNotPlayable)
            return false;
    return true;
}

TEST(LosePanel, SaysWhetherAReplayCouldWin) {
    // Among the winnable deals lost by drawing, the first numbers.
    std::uint32_t number = 1;
    // The cheap test comes first, so the solver runs only on deals that drawing alone would lose.
    while (!lostByDrawing(0, DealNumber::order(number)) ||
           solve(0, DealNumber::order(number)).verdict != Verdict::Winnable)
        ++number;

    GameHarness game(4);
    game.dealLayout(0);
    playNumber(game, number);
    // Layout 0 fills positions 0 to 27, so the stock is 50 down to 28: 23 draws, each pressing the
    // stock's top card.
    for (int position = 50; position >= 28; --position) {
        ASSERT_TRUE(game.clickCard(position));
        game.advance(kBetweenPresses);
    }
    game.advance(2);
    ASSERT_TRUE(game.active("GameOVerPop"));
    EXPECT_EQ(textOf(game, "GameOVerPop/DealVerdictText"),
              "This deal could still be won \u2014 try Replay");
    EXPECT_EQ(textOf(game, "GameOVerPop/DealNumberText"),
              "Deal " + std::to_string(number) + " \u00b7 " + gradeOf(0, number));

    // A deal where no layout card can ever be played.
    ASSERT_TRUE(game.press("YouLoseCloseButton"));
    game.advance(1);
    game.dealOrder(hopelessDeal());
    for (int position = 50; position >= 28; --position) {
        ASSERT_TRUE(game.clickCard(position));
        game.advance(kBetweenPresses);
    }
    game.advance(2);
    ASSERT_TRUE(game.active("GameOVerPop"));
    EXPECT_EQ(textOf(game, "GameOVerPop/DealVerdictText"), "No way through this one");
}

TEST(LosePanel, TheLineOfADealTheGamesLimitLeavesOpenFollowsWhenTheSearchHasDecided) {
    std::uint32_t number = 1;
    // Picks a deal the default limit leaves Unknown, so the panel has no answer ready when the
    // deal is lost.
    while (!lostByDrawing(5, DealNumber::order(number)) ||
           solve(5, DealNumber::order(number)).verdict != Verdict::Unknown)
        ++number;
    std::array<int, 52> values{};
    const std::vector<int> order = DealNumber::order(number);
    std::copy(order.begin(), order.end(), values.begin());
    // The expected verdict comes from a much longer search, run here outside the game.
    const Verdict verdict = DealSolver(200'000'000).solve(SolverTable::fresh(5, values)).verdict;

    GameHarness game(4);
    game.dealLayout(5);
    playNumber(game, number);
    // This layout has 32 cards, so the stock ends at position 32 after 19 draws.
    for (int position = 50; position >= 32; --position) {
        ASSERT_TRUE(game.clickCard(position));
        game.advance(kBetweenPresses);
    }
    game.advance(1);
    ASSERT_TRUE(game.active("GameOVerPop"));
    // The page and the headless runner search a bounded step a frame.
    for (int second = 0; second < 60 && textOf(game, "GameOVerPop/DealVerdictText").empty();
         ++second)
        game.advance(1);
    EXPECT_EQ(textOf(game, "GameOVerPop/DealVerdictText"), DealPicker::verdictLine(verdict))
        << "deal " << number;
}

TEST(DealNumberEntry, TypedDigitsDealThatNumberAndNoNumberIsRefused) {
    GameHarness game(6);
    game.dealLayout(4);
    ASSERT_TRUE(game.press("NewGameButton"));
    game.advance(0.5);
    ASSERT_TRUE(game.press("DealNumberButton"));
    game.advance(0.5);
    EXPECT_EQ(textOf(game, "DealNumberPop/LayoutText"), "Dealt as Twinpeaks");
    ASSERT_TRUE(game.press("PlayDealButton"));  // nothing typed yet
    EXPECT_TRUE(game.active("DealNumberPop"));
    EXPECT_EQ(textOf(game, "DealNumberPop/NumberText"), "A number from 1 to 999999999");
    // The entry goes 9, 90, 901, back to 90 after the delete, then 907, so a zero inside the
    // number and the removal of one digit are both covered.
    for (const char* key : {"Digit9", "Digit0", "Digit1", "DeleteButton", "Digit7"})
        ASSERT_TRUE(game.press(key)) << key;
    EXPECT_EQ(textOf(game, "DealNumberPop/NumberText"), "907");
    ASSERT_TRUE(game.press("PlayDealButton"));
    game.advance(kDealSettles);
    EXPECT_FALSE(game.active("DealNumberPop"));
    EXPECT_FALSE(game.active("NewGamePop"));
    EXPECT_EQ(game.gm().gameTempValueSave.layout, 4);
    EXPECT_EQ(game.gm().cardPositionSave, DealNumber::order(907));
}

TEST(WinnableDealsOnly, TheSettingsSwitchKeepsItInThePreferencesNotTheRecord) {
    GameHarness game(6);
    game.dealNew();
    ASSERT_TRUE(game.press("SettingsButton"));
    game.advance(0.5);
    ASSERT_TRUE(game.press("SettingsPopLandscape/WinnableDealsButton"));
    EXPECT_TRUE(game.gm().dealPicker.winnableOnly());
    ASSERT_TRUE(game.press("SettingsDone"));  // closing the panel saves the records
    game.advance(0.5);
    const std::string record = readFile(game.dataDir() / "save.json");
    // These are searches for part of a word, so any field whose name contains it would fail the
    // test.
    EXPECT_EQ(record.find("Winnable"), std::string::npos);
    EXPECT_EQ(record.find("DealNumber"), std::string::npos);
    game.restart();
    EXPECT_TRUE(game.gm().dealPicker.winnableOnly());
}

TEST(Difficulty, NewDealsComeOfTheGradeChosenOnTheNewGamePopupAndTheChoiceIsKept) {
    GameHarness game(8);
    game.dealLayout(0);
    gameManagerScript& gm = game.gm();
    EXPECT_EQ(gm.dealPicker.difficulty(), Difficulty::Any);
    // Medium comes last, and the check after the restart relies on that order.
    for (const auto& [tab, grade] :
         {std::pair{"DifficultyHard", "Hard"}, std::pair{"DifficultyEasy", "Easy"},
          std::pair{"DifficultyMedium", "Medium"}}) {
        SCOPED_TRACE(tab);
        // The second round presses a tab that is already chosen, which must leave the choice as it
        // is.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(game.press("NewGameButton"));
            game.advance(0.5);
            ASSERT_TRUE(game.press(tab));
            ASSERT_TRUE(game.press("NewDealButton"));
            game.advance(kDealSettles);
            EXPECT_EQ(gradeOf(0, *gm.dealPicker.current()), grade);
            // Stops the test if there is no grade, since the next line dereferences it.
            ASSERT_TRUE(gm.dealPicker.currentGrade());
            EXPECT_EQ(std::string(gradeName(*gm.dealPicker.currentGrade())), grade);
        }
    }
    const std::string record = readFile(game.dataDir() / "save.json");
    EXPECT_EQ(record.find("Difficulty"), std::string::npos);
    game.restart();
    EXPECT_EQ(game.gm().dealPicker.difficulty(), Difficulty::Medium);
    // A value that names no difficulty deals as Any.
    game.app().engine().preferences.setInt(DealPicker::kDifficultyKey, 9);
    // Read without a restart: difficulty() has to follow the stored value and not a copy taken
    // earlier.
    EXPECT_EQ(game.gm().dealPicker.difficulty(), Difficulty::Any);
}

TEST(DealNumberEntry, TheBackKeyClosesItWithThePopupUnderIt) {
    GameHarness game(6);
    game.dealNew();
    ASSERT_TRUE(game.press("NewGameButton"));
    game.advance(0.5);
    ASSERT_TRUE(game.press("DealNumberButton"));
    game.advance(0.5);
    // A single press has to close both popups and bring up QuitPop; it is not one press for each
    // popup.
    game.app().engine().input.pressBack();
    game.advance(1);
    EXPECT_FALSE(game.active("DealNumberPop"));
    EXPECT_FALSE(game.active("NewGamePop"));
    EXPECT_TRUE(game.active("QuitPop"));
}
