// What a screen reader hears and is offered in a real game: the deal, a play, a draw, an
// undo, a win and a loss, and the panel's buttons as targets that press the game's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controller/gameManagerScript.h"
#include "game/DesignedDeals.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "records/GameValues.h"
#include "rules/TableWords.h"
#include "scene/GameApp.h"
#include "screens/AccessibleTargets.h"
#include "screens/TableAnnouncer.h"
#include "screens/popUpsHandler.h"
#include "support/GameHarness.h"

namespace {

// Starts each test from a full game on layout 0. The announcer is only read, while the targets are
// refreshed and pressed, so the tests see what a screen reader would be given.
class Announcer : public ::testing::Test {
  protected:
    Announcer() {
        game.dealLayout(0);
        game.gm().gameTempValueSave.EndAnimation = false;
    }
    const TableAnnouncer& announcer() { return game.app().scene().announcer(); }
    AccessibleTargets& targets() { return game.app().scene().accessibleTargets(); }
    std::string said() { return announcer().text(); }
    std::vector<std::string> labels() {
        // The list is refreshed before it is read, so the labels match what is on the screen now.
        targets().refresh();
        std::vector<std::string> out;
        for (const AccessibleTargets::Target& t : targets().list()) out.push_back(t.label);
        return out;
    }
    // The whole label must match: "2 of spades" alone would not find "2 of spades, plays".
    bool offers(const std::string& label) {
        const std::vector<std::string> all = labels();
        return std::find(all.begin(), all.end(), label) != all.end();
    }

    GameHarness game;
};

TEST_F(Announcer, TellsTheDealThenEachMoveOnceItHasSettled) {
    // The winnable deal: 2 of spades at 18 plays on the open Ace of spades.
    game.dealOrder(winnableDeal());
    // rfind with start 0 can match only at the beginning, so a result of 0 means the text starts
    // with these words. What follows them is left open.
    EXPECT_EQ(
        said().rfind("Tripeaks deal: 28 cards to clear. Open card: Ace of spades. Plays: ", 0), 0u)
        << said();
    EXPECT_TRUE(offers("2 of spades, plays"));

    ASSERT_TRUE(game.clickCard(18));
    // The revision changes with each new announcement, so an equal number means nothing was said,
    // which comparing texts could miss if the same words came twice.
    const std::uint64_t before = announcer().revision();
    game.advance(0.05);
    EXPECT_EQ(announcer().revision(), before) << "said only once the card has landed";
    game.advance(1);
    EXPECT_EQ(said().rfind("Played 2 of spades. Open card: 2 of spades. Plays: 3 of spades", 0), 0u)
        << said();

    // Position 50 is the top of a stock of 23 cards, at positions 28 to 50, so one draw leaves the
    // 22 cards expected below.
    ASSERT_TRUE(game.clickCard(50));
    game.advance(1);
    EXPECT_EQ(said().rfind("Drew ", 0), 0u) << said();
    EXPECT_NE(said().find("Stock: 22 cards."), std::string::npos) << said();

    ASSERT_TRUE(game.press("UndoButton"));
    game.advance(1);
    // The undone move is the draw, so the card played before it, the 2 of spades, must be the open
    // card again.
    EXPECT_EQ(said().rfind("Took back ", 0), 0u) << said();
    EXPECT_NE(said().find("Open card: 2 of spades."), std::string::npos) << said();

    // Nothing new on the table: nothing more is said.
    const std::uint64_t quiet = announcer().revision();
    game.advance(2);
    EXPECT_EQ(announcer().revision(), quiet);
}

TEST_F(Announcer, TellsAWin) {
    game.dealOrder(winnableDeal());
    for (int p : tripeaksClearingOrder()) {
        ASSERT_TRUE(game.clickCard(p));
        game.advance(0.7);
    }
    const int last = tripeaksClearingOrder().back();
    // The last position cleared is looked up in cardPositionSave to get the card lying there, so
    // the expected words follow the deal.
    EXPECT_EQ(said(), "Played " + TableWords::cardName(game.gm().cardPositionSave[last]) +
                          ". Every card is cleared: you win!");
    // The win panel, once up, reads out its figures.
    for (int i = 0; i < 100 && !game.active("YouWinPop"); ++i) game.advance(0.1);
    ASSERT_TRUE(game.active("YouWinPop"));
    game.advance(0.1);  // the frame after it came up
    const std::string score = game.gm().popUpsHandlerScript->ScoreText->text()->text();
    EXPECT_NE(said().find(score), std::string::npos) << score << " in: " << said();
}

TEST_F(Announcer, TellsALossWhenTheLosePanelComes) {
    game.dealOrder(hopelessDeal());
    // Draws the whole stock from its top down, positions 50 to 28, which makes 23 draws.
    for (int draw = 0; draw < 23; ++draw) {
        ASSERT_TRUE(game.clickCard(50 - draw));
        game.advance(0.3);
    }
    EXPECT_NE(said().find("Nothing plays on it. The stock is empty."), std::string::npos) << said();
    // The frame after the lose panel comes up says so; its verdict may change later.
    for (int frame = 0; frame < 120 && !game.active("GameOVerPop"); ++frame) game.advance(1.0 / 60);
    ASSERT_TRUE(game.active("GameOVerPop"));
    game.advance(1.0 / 60);
    const std::string title = game.object("GameOVerPop/Title").text()->text();
    EXPECT_EQ(said().rfind("No moves are left: the deal is lost. " + title, 0), 0u)
        << "the loss, then the lose panel's own words: " << said();
}

TEST_F(Announcer, OffersThePanelsButtonsAndPressesTheGamesOwn) {
    ASSERT_TRUE(game.press("NewGameButton"));
    game.advance(1);
    ASSERT_TRUE(game.active("NewGamePop"));
    EXPECT_TRUE(offers("New Deal")) << testing::PrintToString(labels());
    EXPECT_TRUE(offers("Close")) << "the cross has a name of its own";
    EXPECT_FALSE(offers("Settings")) << "the bar under the panel takes no press";
    // The index found in these labels is valid only for the list they were read from. No refresh
    // comes before the presses below, so the index and the current revision belong together.
    const std::vector<std::string> all = labels();
    const auto close = std::find(all.begin(), all.end(), "Close") - all.begin();
    // The index is right and only the revision is one behind, so a refusal here can come only from
    // the revision check.
    EXPECT_FALSE(targets().press(targets().revision() - 1, close))
        << "a stale list presses nothing";
    ASSERT_TRUE(targets().press(targets().revision(), close));
    game.advance(1);
    EXPECT_FALSE(game.active("NewGamePop"));
    EXPECT_TRUE(offers("Settings")) << "back on the table";
}

}  // namespace
