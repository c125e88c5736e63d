// The end of a deal: the win sequence with its statistics and timings, the lose test
// and the lose sequence.

#include <gtest/gtest.h>

#include <filesystem>

#include "aids/timerScript.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "game/DealInvariants.h"
#include "game/DesignedDeals.h"
#include "platform/Text.h"
#include "records/GameValues.h"
#include "records/GameValuesImp.h"
#include "screens/popUpsHandler.h"
#include "support/GameHarness.h"

namespace {

std::string textOf(engine::SceneObject* object) {
    return object->text()->text();
}

bool anyCardShown(const gameManagerScript& gm) {
    for (const cardPrefabScript* card : gm.cards) {
        if (card->object().activeSelf()) return true;
    }
    return false;
}

// Plays the designed deal to its last card; the winning click is the last thing done.
void playToTheLastCard(GameHarness& game) {
    const std::vector<int> order = tripeaksClearingOrder();
    for (std::size_t k = 0; k < order.size(); ++k) {
        ASSERT_TRUE(game.clickCard(order[k])) << "play " << k;
        if (k + 1 < order.size()) game.advance(0.7);
    }
}

}  // namespace

TEST(DealEnd, WinShowsTheTableClearedBannerThenTheWinPanel) {
    GameHarness game;
    game.dealLayout(0);
    game.dealOrder(winnableDeal());
    gameManagerScript& gm = game.gm();
    gm.gameTempValueSave.EndAnimation = false;  // no celebration between banner and panel
    playToTheLastCard(game);
    // The statistics and the save happen at the winning click.
    EXPECT_EQ(gm.gameTempValueSave.saveValue, 0);
    EXPECT_EQ(gm.gameTempValuesImp.TotalWin, 1);
    EXPECT_EQ(gm.gameTempValueSave.totalWin, 0);
    EXPECT_EQ(gm.gameTempValueSave.SaveStrek, 1);
    EXPECT_EQ(gm.gameTempValueSave.Beststrek, 1);
    EXPECT_EQ(gm.gameTempValueSave.BestMoves, 28);
    EXPECT_EQ(gm.gameTempValueSave.BestCardsRemaining, 23);
    EXPECT_EQ(gm.gameTempValueSave.BestMin, gm.timerScriptReference->Min);
    EXPECT_EQ(gm.gameTempValueSave.BestSec, gm.timerScriptReference->Sec);
    EXPECT_EQ(gm.gameTempValueSave.TripeaksBestScore, gm.gameTempValueSave.TripeaksScore);
    EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "save.json"));
    EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "save1.json"));

    // The stock gathers from 1 s on, 23 cards 0.05 s apart; then the banner for 4.25 s.
    game.advance(2.1);
    EXPECT_FALSE(game.active("WinAnimationClear"));
    EXPECT_TRUE(anyCardShown(gm));
    game.advance(0.1);
    EXPECT_TRUE(game.active("WinAnimationClear"));
    EXPECT_FALSE(anyCardShown(gm));
    game.advance(4.1);
    EXPECT_TRUE(game.active("WinAnimationClear"));
    EXPECT_FALSE(game.active("YouWinPop"));
    game.advance(0.2);
    EXPECT_FALSE(game.active("WinAnimationClear"));
    EXPECT_TRUE(game.active("YouWinPop"));

    const popUpsHandler& panels = *gm.popUpsHandlerScript;
    EXPECT_EQ(textOf(panels.LayoutTypeText), "Tripeaks");
    EXPECT_EQ(textOf(panels.TimeText), gm.timerScriptReference->getTime());
    EXPECT_EQ(textOf(panels.TotalWinText), "1");
    EXPECT_EQ(textOf(panels.CardsRemainingText), "23");
    EXPECT_EQ(textOf(panels.TotalMovesText), "28");
    EXPECT_EQ(textOf(panels.ScoreText), std::to_string(gm.gameTempValueSave.TripeaksScore));
}

TEST(DealEnd, WinsInARowBuildTheStreakAndALossEndsIt) {
    GameHarness game;
    game.dealLayout(0);
    gameManagerScript& gm = game.gm();
    gm.gameTempValueSave.EndAnimation = false;  // the win panel follows the banner at once
    game.dealOrder(winnableDeal());
    for (int win = 1; win <= 2; ++win) {
        if (win > 1) {  // the next deal comes from the win panel, as the player starts it
            gm.ReplayList = winnableDeal();
            ASSERT_TRUE(game.press("YouWinReplayButton"));
            game.advance(3);
        }
        playToTheLastCard(game);
        game.advance(7);
        EXPECT_EQ(gm.gameTempValueSave.SaveStrek, win);
        EXPECT_EQ(gm.gameTempValuesImp.TotalWin, win);
        // A slower second win keeps the first one's best time and moves.
        EXPECT_EQ(gm.gameTempValueSave.BestMoves, 28);
    }
    gm.ReplayList = hopelessDeal();
    ASSERT_TRUE(game.press("YouWinReplayButton"));
    game.advance(3);
    for (int draw = 0; draw < 23; ++draw) {
        ASSERT_TRUE(game.clickCard(50 - draw));
        game.advance(0.3);
    }
    EXPECT_EQ(gm.gameTempValueSave.SaveStrek, 0);
    EXPECT_EQ(gm.gameTempValueSave.Beststrek, 2);
}

TEST(DealEnd, EmptyStockWithNoMoveLosesAndShowsTheLosePanelHalfASecondLater) {
    GameHarness game;
    game.dealLayout(0);
    game.dealOrder(hopelessDeal());
    gameManagerScript& gm = game.gm();
    for (int draw = 0; draw < 22; ++draw) {
        ASSERT_TRUE(game.clickCard(50 - draw));
        game.advance(0.3);
        ASSERT_EQ(gm.gameTempValueSave.saveValue, 1) << "lost before the stock was empty";
    }
    ASSERT_TRUE(game.clickCard(28));
    game.advance(0.25);  // the last draw has landed: the lose test ran
    EXPECT_EQ(gm.gameTempValueSave.saveValue, 0);
    EXPECT_EQ(gm.gameTempValueSave.loseCount, 1);
    EXPECT_EQ(gm.gameTempValueSave.SaveStrek, 0);
    EXPECT_FALSE(game.active("GameOVerPop"));
    EXPECT_TRUE(anyCardShown(gm));
    game.advance(0.5);
    EXPECT_TRUE(game.active("GameOVerPop"));
    EXPECT_FALSE(anyCardShown(gm));
}

TEST(DealEnd, EmptyStockWithAPlayableCardPlaysOn) {
    GameHarness game;
    game.dealLayout(0);
    game.dealOrder(hopelessDeal(true));
    gameManagerScript& gm = game.gm();
    for (int draw = 0; draw < 23; ++draw) {
        ASSERT_TRUE(game.clickCard(50 - draw));
        game.advance(0.3);
    }
    game.advance(1);
    EXPECT_EQ(gm.gameTempValueSave.saveValue, 1);
    EXPECT_FALSE(game.active("GameOVerPop"));
    EXPECT_EQ(dealInvariantViolation(gm), "");
    // The 4 lands with the stock empty: the lose test runs again and finds the 5s.
    ASSERT_TRUE(game.clickCard(27));
    game.advance(1.3);
    EXPECT_EQ(gm.gameTempValueSave.saveValue, 1);
    EXPECT_FALSE(game.active("GameOVerPop"));
}
