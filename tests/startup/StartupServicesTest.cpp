// The services around play on real starts of the game: the splash, the first-time help
// of a fresh installation, Hint and Undo in its first deal, the one-time migration of an
// older installation's settings, and what the record's music, idle-hint and background
// settings make of the next start.

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "aids/AudioManager.h"
#include "aids/AutoHintScript.h"
#include "controller/gameManagerScript.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "startup/StartupRig.h"

namespace {

constexpr double kSplashSeconds = 2.4;
constexpr double kHelpDelay = 3.5;
// Comfortably more than a panel's opening or closing clip.
constexpr double kPanelClip = 0.3;

constexpr const char* kPopupButtons[] = {"NewGamePop/NewDealButton", "NewGamePop/closeButton",
                                         "NewGamePop/ReplayButton"};

TEST(FreshInstallation, SplashThenOnlyANewDealThenTheHelpOnceThreeAndAHalfSecondsIn) {
    StartupRig rig;
    gameManagerScript& gm = rig.gm();
    engine::Preferences& preferences = rig.app().engine().preferences;

    EXPECT_TRUE(rig.active("SplashScreenCanvas"));
    EXPECT_TRUE(rig.active("NewGamePop"));
    EXPECT_FALSE(rig.press("NewDealButton")) << "the splash lets no press through";
    rig.advance(kSplashSeconds - 0.05);
    EXPECT_TRUE(rig.active("SplashScreenCanvas"));
    rig.advance(0.1);
    EXPECT_FALSE(rig.active("SplashScreenCanvas"));

    EXPECT_FALSE(rig.press("NewGamePop/closeButton"));
    EXPECT_FALSE(rig.press("NewGamePop/ReplayButton"));
    ASSERT_TRUE(rig.press("NewGamePop/NewDealButton"));
    rig.advance(kHelpDelay - 0.05);
    EXPECT_FALSE(rig.active("HowToPlayPop"));
    EXPECT_EQ(rig.errorLines("Enterd"), 0);
    EXPECT_FALSE(preferences.hasKey("Game_Installed"));
    EXPECT_FALSE(rig.buttonInteractable("NewGamePop/closeButton"));

    rig.advance(0.1);
    EXPECT_TRUE(rig.active("HowToPlayPop"));
    EXPECT_EQ(rig.errorLines("Enterd"), 1);
    EXPECT_EQ(preferences.getString("Game_Installed"), "True");
    EXPECT_TRUE(gameManagerScript::isHowToPlayFtue);
    for (const char* button : kPopupButtons) EXPECT_TRUE(rig.buttonInteractable(button)) << button;

    // Closing the first-time panel goes back to the table, not to the settings.
    rig.advance(kPanelClip);
    ASSERT_TRUE(rig.press("HowToPlayClose"));
    rig.advance(kPanelClip);
    EXPECT_FALSE(rig.active("HowToPlayPop"));
    EXPECT_FALSE(rig.active("SettingsPopLandscape"));
    EXPECT_FALSE(gameManagerScript::isHowToPlayFtue);

    // From now on the popup closes, and neither a replay nor a new deal brings the help.
    ASSERT_TRUE(rig.press("NewGameButton"));
    rig.advance(kPanelClip);
    EXPECT_TRUE(rig.press("NewGamePop/closeButton"));
    rig.advance(kPanelClip);
    EXPECT_FALSE(rig.active("NewGamePop"));
    for (const char* button : {"NewGamePop/ReplayButton", "NewGamePop/NewDealButton"}) {
        ASSERT_TRUE(rig.press("NewGameButton"));
        rig.advance(kPanelClip);
        ASSERT_TRUE(rig.press(button));
        rig.advance(kHelpDelay + 1);
        EXPECT_FALSE(rig.active("HowToPlayPop")) << button;
    }
    EXPECT_EQ(gm.gameTempValueSave.saveValue, 1);

    // Nor does the deal resumed at the next start.
    rig.save();
    rig.restart();
    rig.advance(kSplashSeconds + kHelpDelay + 1);
    EXPECT_EQ(rig.gm().gameTempValueSave.saveValue, 1);
    EXPECT_FALSE(rig.active("HowToPlayPop"));
    EXPECT_EQ(rig.errorLines("Enterd"), 0);
}

// The empty table of the first start switches Hint and Undo off; the first deal, which
// starts from the New Game popup, must give them back.
TEST(FreshInstallation, HintAndUndoWorkThroughTheFirstDeal) {
    StartupRig rig;
    gameManagerScript& gm = rig.gm();
    rig.advance(kSplashSeconds + 0.1);
    EXPECT_FALSE(rig.buttonEnabled("HintButton"));
    EXPECT_FALSE(rig.buttonEnabled("UndoButton"));

    ASSERT_TRUE(rig.press("NewDealButton"));
    rig.advance(kHelpDelay - 0.05);  // laid out, the help not yet up
    ASSERT_EQ(gm.gameTempValueSave.saveValue, 1);
    EXPECT_TRUE(rig.buttonEnabled("HintButton"));
    EXPECT_TRUE(rig.buttonEnabled("UndoButton"));
    rig.advance(0.05 + kPanelClip);
    ASSERT_TRUE(rig.press("HowToPlayClose"));
    rig.advance(kPanelClip);

    ASSERT_TRUE(rig.press("HintButton"));
    EXPECT_TRUE(rig.active("hintCover") || rig.active("hintDrawCard")) << "no hint shown";
    if (rig.active("hintCover")) {
        ASSERT_TRUE(rig.press("hintCover"));
    }
    rig.advance(1.5);

    const int top = gm.SideCardList.back();
    ASSERT_TRUE(rig.clickCard(top));
    rig.advance(1);
    ASSERT_EQ(gm.UndoList, std::vector<int>{top});
    ASSERT_TRUE(rig.press("UndoButton"));
    rig.advance(1);
    EXPECT_TRUE(gm.UndoList.empty());
    EXPECT_EQ(gm.SideCardList.back(), top);
}

TEST(UpdateMigration, AnOlderInstallationHasItsCelebrationsSwitchedOffOnceOnly) {
    StartupRig rig;
    engine::Preferences* preferences = &rig.app().engine().preferences;
    // A fresh installation is of this version: it is marked at once, and its own first
    // save does not pass for an older version's at the next start.
    EXPECT_EQ(preferences->getInt("update3.0"), 1);
    rig.save();
    rig.restart();
    EXPECT_TRUE(rig.gm().gameTempValueSave.EndAnimation) << "a new player keeps the celebrations";

    // What an older version leaves behind: its marker, none of ours, and a record with
    // celebrations on.
    preferences = &rig.app().engine().preferences;
    preferences->deleteKey("update3.0");
    preferences->setInt("update2.0", 1);
    rig.save();
    rig.restart();
    preferences = &rig.app().engine().preferences;
    EXPECT_FALSE(rig.gm().gameTempValueSave.EndAnimation);
    EXPECT_FALSE(preferences->hasKey("update2.0"));
    EXPECT_EQ(preferences->getInt("update3.0"), 1);
    rig.save();
    std::ifstream file(rig.gm().savePath);
    EXPECT_EQ(nlohmann::json::parse(file).at("EndAnimation"), false) << "written at the save";

    // The player switches them back on, and later starts leave that alone.
    rig.gm().gameTempValueSave.EndAnimation = true;
    rig.save();
    for (int start = 0; start < 2; ++start) {
        rig.restart();
        EXPECT_TRUE(rig.gm().gameTempValueSave.EndAnimation);
        EXPECT_EQ(rig.app().engine().preferences.getInt("update3.0"), 1);
    }
}

struct RecordCase {
    const char* name;
    int Music;
    int AutomaticHint;
    int BackgroundValue;  // negative: counted from the last background

    friend void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }
};

class RecordSettings : public testing::TestWithParam<RecordCase> {};

// The settings a start finds in the record: music, the idle-time hint, the background.
TEST_P(RecordSettings, TheNextStartFollowsThem) {
    const RecordCase& c = GetParam();
    StartupRig rig;
    const int backgrounds = static_cast<int>(rig.gm().backgrounds.BackgroundsLandscpe.size());
    ASSERT_GE(backgrounds, 2);
    const int background =
        c.BackgroundValue < 0 ? backgrounds + c.BackgroundValue : c.BackgroundValue;
    GameValues& record = rig.gm().gameTempValueSave;
    record.Music = c.Music;
    record.AutomaticHint = c.AutomaticHint;
    record.BackgroundValue = background;
    rig.save();

    rig.restart();
    gameManagerScript& gm = rig.gm();
    const engine::AudioSource& music = *gm.AudioManagerScript->BgmSource;
    EXPECT_EQ(music.isPlaying(), c.Music == 1);
    if (c.Music == 1) {
        EXPECT_EQ(music.clip, gm.AudioManagerScript->gameBGM);
    }
    EXPECT_EQ(gm.AutoHintScriptRef->enabled, c.AutomaticHint != 0);
    EXPECT_EQ(gm.BackgroundLandscape->image()->picture(),
              gm.backgrounds.BackgroundsLandscpe[background]);
    EXPECT_EQ(gm.BackgroundPortrait->image()->picture(),
              gm.backgrounds.BackgoundsProtrait[background]);
}

INSTANTIATE_TEST_SUITE_P(Starts, RecordSettings,
                         testing::Values(RecordCase{"AllOff", 0, 0, 0},
                                         RecordCase{"MusicOn", 1, 0, 1},
                                         RecordCase{"IdleHintOn", 0, 1, -1},
                                         RecordCase{"BothOn", 1, 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
