// The win and lose panels' restart and replay buttons in the real game: the panel goes
// at once and the next deal is laid out; the bars take input again only once it is, so
// that no second deal can be started over it.

#include <gtest/gtest.h>

#include "controller/gameManagerScript.h"
#include "platform/SceneObject.h"
#include "records/GameValues.h"
#include "screens/canvasReferences.h"
#include "screens/popUpsHandler.h"
#include "support/GameHarness.h"

namespace {

struct DealButtonCase {
    const char* panel;
    void (popUpsHandler::*open)();
    const char* button;
    bool replay;
};

class DealButton : public ::testing::TestWithParam<DealButtonCase> {};

TEST_P(DealButton, HidesThePanelAndDealsTheNextOrTheSameDeal) {
    const DealButtonCase& c = GetParam();
    GameHarness game(7);
    game.dealNew();
    gameManagerScript& gm = game.gm();
    const std::vector<int> lastDeal = gm.ReplayList;
    const int adCounter = gm.gameTempValueSave.AdCounter;
    gm.canvasReferenceScript->DisableCanvas();  // as the end of a deal leaves it
    (gm.popUpsHandlerScript->*c.open)();
    game.advance(0.5);

    ASSERT_TRUE(game.press(c.button));
    EXPECT_FALSE(game.active(c.panel)) << "gone without its closing clip";
    for (double t = 0; t < 4; t += 0.25) {
        if (gm.gameTempValueSave.saveValue == 0) {
            EXPECT_FALSE(game.press("NewGameButton")) << "while the cards are dealt, at " << t;
        }
        game.advance(0.25);
    }
    EXPECT_EQ(gm.gameTempValueSave.saveValue, 1) << "the next deal is laid out";
    EXPECT_EQ(gm.SideCardList.size() + gm.cardTurnCheck + 1, 52u) << "one deal on the table";
    EXPECT_FALSE(game.active("NewGamePop"));
    EXPECT_EQ(gm.gameTempValueSave.AdCounter, adCounter + 1);
    EXPECT_EQ(gm.ReplayList == lastDeal, c.replay);
    EXPECT_TRUE(gm.canvasReferenceScript->topHudCanvasReference->canvas()->inputEnabled);
    EXPECT_TRUE(game.press("SettingsButton")) << "the bars take input again";
}

INSTANTIATE_TEST_SUITE_P(
    WinAndLose, DealButton,
    ::testing::Values(
        DealButtonCase{"YouWinPop", &popUpsHandler::YouwinPopPanelOn, "YouWinRestartButton", false},
        DealButtonCase{"YouWinPop", &popUpsHandler::YouwinPopPanelOn, "YouWinReplayButton", true},
        DealButtonCase{"GameOVerPop", &popUpsHandler::YouLoosePopOn, "YouLoseRestartButton", false},
        DealButtonCase{"GameOVerPop", &popUpsHandler::YouLoosePopOn, "YouLoseReplayButton", true}),
    [](const auto& info) { return std::string(info.param.button); });

TEST(FirstLaunch, OffersOnlyANewDealAndTheBackKeyStillReachesTheQuitPanel) {
    GameHarness game(3);
    ASSERT_TRUE(game.active("NewGamePop"));
    EXPECT_FALSE(game.press("NewGamePop/closeButton"));
    EXPECT_FALSE(game.press("NewGamePop/ReplayButton"));
    game.app().engine().input.pressBack();
    game.advance(0.5);
    EXPECT_TRUE(game.active("QuitPop"));
    EXPECT_FALSE(game.active("NewGamePop"));
}

}  // namespace
