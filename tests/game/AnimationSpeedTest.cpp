// The animation speed: fast and instant shorten card motion and panel clips by their
// factor, normal keeps the game's own timing; the speed lives in the preference store,
// never in the game record; and however fast the cards move, a deal ends exactly once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "game/DealInvariants.h"
#include "platform/Engine.h"
#include "records/RecordJson.h"
#include "scene/GameApp.h"
#include "screens/AnimationSpeed.h"
#include "support/GameHarness.h"

namespace {

using Speed = AnimationSpeed::Speed;

AnimationSpeed& speedOf(GameHarness& game) {
    return *game.app().scene().panels().settings.speed;
}

struct PaceCase {
    Speed speed;
    int drawLandsOnFrame;   // the drawn card lands on this frame after the click
    int panelOpensOnFrame;  // the settings panel's opening clip ends on this frame
};

class AnimationPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(AnimationPace, ScalesTheDrawFlightAndThePanelClip) {
    const PaceCase& c = GetParam();
    GameHarness game(4);
    game.dealLayout(0);
    speedOf(game).setSpeed(c.speed);
    gameManagerScript& gm = game.gm();
    const int before = gm.lastCardVAlue;
    const int drawn = gm.cards[gm.SideCardList.back()]->cardValue();
    ASSERT_TRUE(game.clickCard(gm.SideCardList.back()));
    for (int frame = 1; frame < c.drawLandsOnFrame; ++frame) game.advance(GameHarness::kFrameStep);
    EXPECT_EQ(gm.lastCardVAlue, before) << "one frame early";
    game.advance(GameHarness::kFrameStep);
    EXPECT_EQ(gm.lastCardVAlue, drawn);

    game.advance(1);
    ASSERT_TRUE(game.press("SettingsButton"));
    engine::Button& beside = *game.object("SettingsPopLandscape/PanelButton").button();
    // The clip starts on the frame after the press and ends `panelOpensOnFrame` later.
    for (int frame = 0; frame < c.panelOpensOnFrame; ++frame) {
        game.advance(GameHarness::kFrameStep);
        EXPECT_FALSE(beside.enabled()) << "still opening at frame " << frame;
    }
    game.advance(GameHarness::kFrameStep);
    EXPECT_TRUE(beside.enabled());
}

INSTANTIATE_TEST_SUITE_P(EverySpeed, AnimationPace,
                         ::testing::Values(PaceCase{Speed::Normal, 12, 15},
                                           PaceCase{Speed::Fast, 6, 8},
                                           PaceCase{Speed::Instant, 1, 1}),
                         [](const auto& info) {
                             return AnimationSpeed::caption(info.param.speed);
                         });

TEST(AnimationSpeedSetting, LivesInThePreferencesNotTheRecord) {
    GameHarness game(2);
    game.dealNew();  // the first start's New Game popup covers the bar until a deal is dealt
    game.advance(3);
    const std::string record = RecordJson::write(game.gm().gameTempValueSave);
    ASSERT_TRUE(game.press("SettingsButton"));
    game.advance(1);
    ASSERT_TRUE(game.press("SettingsPopLandscape/AnimationSpeedButton"));
    EXPECT_EQ(speedOf(game).speed(), Speed::Fast);
    EXPECT_EQ(game.object("SettingsPopPortrait/AnimationSpeedButton/Label").text()->text(), "Fast")
        << "both panels show the same speed";
    EXPECT_EQ(RecordJson::write(game.gm().gameTempValueSave), record);
    EXPECT_EQ(game.app().engine().preferences.getInt(AnimationSpeed::kPreferenceKey), 1);

    game.restart();
    EXPECT_EQ(speedOf(game).speed(), Speed::Fast);
    EXPECT_DOUBLE_EQ(game.app().engine().animationPace(), 0.5);

    game.app().engine().preferences.setInt(AnimationSpeed::kPreferenceKey, 7);
    game.restart();
    EXPECT_EQ(speedOf(game).speed(), Speed::Normal);
    EXPECT_TRUE(game.logHas("the stored animation speed is not 0, 1 or 2"));
}

// A face-up layout card the open pile takes, else the stock's top; -1 when neither.
int nextPress(const gameManagerScript& gm) {
    for (int p = 0; p < gm.cardTurnCheck; ++p) {
        const int value = gm.cards[p]->cardValue();
        const auto& open = gm.OpenCardList;
        if (gm.topCardsOpenStatus[p] == 0 &&
            std::find(open.begin(), open.end(), value) != open.end() &&
            gm.checkForPossibleMove(value) != 13) {
            return p;
        }
    }
    return gm.SideCardList.empty() ? -1 : gm.SideCardList.back();
}

struct RushCase {
    Speed speed;
    unsigned seed;
};

class RushedDeal : public ::testing::TestWithParam<RushCase> {};

// Presses as fast as the table takes them, an undo after every seven presses taken (an
// undo pressed while cards fly waits for them), until the deal ends.
TEST_P(RushedDeal, EndsExactlyOnceWithTheResultTheTableShows) {
    GameHarness game(GetParam().seed);
    game.dealLayout(0);
    speedOf(game).setSpeed(GetParam().speed);
    gameManagerScript& gm = game.gm();
    gm.gameTempValueSave.EndAnimation = false;
    int taken = 0;
    for (int action = 0; action < 400 && gm.gameTempValueSave.saveValue == 1; ++action) {
        if (taken % 8 == 7) {
            taken += game.press("UndoButton");
        } else if (const int p = nextPress(gm); p >= 0) {
            taken += game.clickCard(p);
        }
        game.advance(2 * GameHarness::kFrameStep);
    }
    int winPanels = 0, losePanels = 0;
    bool winUp = false, loseUp = false;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        game.advance(GameHarness::kFrameStep);
        winPanels += !winUp && game.active("YouWinPop");
        losePanels += !loseUp && game.active("GameOVerPop");
        winUp = game.active("YouWinPop");
        loseUp = game.active("GameOVerPop");
    }
    const int wins = gm.gameTempValuesImp.TotalWin;
    const int losses = gm.gameTempValueSave.loseCount;
    EXPECT_EQ(wins + losses, 1) << "the deal ended once";
    EXPECT_EQ(winPanels, wins);
    EXPECT_EQ(losePanels, losses);
    EXPECT_EQ(gm.winCheckCounter == gm.cardTurnCheck, wins == 1);
}

INSTANTIATE_TEST_SUITE_P(EverySpeed, RushedDeal,
                         ::testing::Values(RushCase{Speed::Normal, 3}, RushCase{Speed::Fast, 3},
                                           RushCase{Speed::Instant, 3}, RushCase{Speed::Fast, 8},
                                           RushCase{Speed::Instant, 8},
                                           RushCase{Speed::Instant, 21}));

}  // namespace
