// The back key over every panel: the panel goes and the quit panel comes; back again and
// the quit panel goes, putting back only the win or lose panel it displaced. Whatever is
// up afterwards can be left by touch.

#include <gtest/gtest.h>

#include <string>

#include "records/GameValues.h"
#include "screens/PanelObject.h"
#include "screens/ScreensRig.h"

namespace {

constexpr double kClip = 0.4;

struct BackCase {
    const char* panel;
    void (popUpsHandler::*open)();
    int orientation;
    bool comesBack;  // the win and lose panels return when the quit panel goes
};

class BackOverPanel : public ::testing::TestWithParam<BackCase> {};

std::vector<engine::SceneObject*> everyPanel(const popUpsHandler& h) {
    return {h.YouWinPop,
            h.GameOVerPop,
            h.SettingsPopLandscape,
            h.SettingsPopPortrait,
            h.ThemesPanelLandscape,
            h.ThemesPanelPortrait,
            h.StatisticsPop,
            h.LayoutsPop,
            h.RateUsPop,
            h.HowToPlayPop,
            h.QuitPop,
            h.NewGamePop};
}

TEST_P(BackOverPanel, ClosesItOpensTheQuitPanelAndBackAgainClosesThat) {
    ScreensRig rig;
    const BackCase& c = GetParam();
    rig.gm.gameTempValueSave.orientation = c.orientation;
    engine::SceneObject& panel = rig.find(c.panel);
    engine::SceneObject& quit = rig.find("QuitPop");
    (rig.popups.*c.open)();
    rig.advance(kClip);
    ASSERT_TRUE(panel.activeSelf());

    rig.back();
    rig.advance(kClip);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(panel.animator()->enabled) << "so that it animates when next opened";
    EXPECT_TRUE(quit.activeSelf());
    for (engine::SceneObject* other : everyPanel(rig.popups))
        EXPECT_TRUE(other == &quit || !other->activeSelf()) << other->name << " is still up";

    rig.back();
    rig.advance(kClip);
    EXPECT_FALSE(quit.activeSelf());
    EXPECT_EQ(panel.activeSelf(), c.comesBack);
    for (engine::SceneObject* other : everyPanel(rig.popups)) {
        if (other->activeSelf()) {
            EXPECT_TRUE(panel::canBeLeft(other)) << other->name;
        }
    }

    // The key keeps toggling the quit panel.
    for (int i = 0; i < 3; ++i) {
        rig.back();
        rig.advance(kClip);
        EXPECT_EQ(quit.activeSelf(), i % 2 == 0) << "press " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPanel, BackOverPanel,
    ::testing::Values(
        BackCase{"YouWinPop", &popUpsHandler::YouwinPopPanelOn, 0, true},
        BackCase{"GameOVerPop", &popUpsHandler::YouLoosePopOn, 0, true},
        BackCase{"SettingsPopLandscape", &popUpsHandler::SettingLandScapeOn, 0, false},
        BackCase{"SettingsPopPortrait", &popUpsHandler::SettingPortraitOn, 1, false},
        BackCase{"ThemesPanelLandscape", &popUpsHandler::ThemePanelLandscapeOn, 0, false},
        BackCase{"ThemesPanelPortrait", &popUpsHandler::ThemePanelPortraitOn, 1, false},
        BackCase{"StatisticsPop", &popUpsHandler::StatisticsPanelOn, 0, false},
        BackCase{"LayoutsPop", &popUpsHandler::LayoutPanelOn, 0, false},
        BackCase{"HowToPlayPop", &popUpsHandler::HowToPlayPanelOn, 0, false},
        BackCase{"NewGamePop", &popUpsHandler::NewGamePopOn, 0, false}),
    [](const auto& info) { return std::string(info.param.panel); });

TEST(BackKey, OverTheRatePromptHandsOverToTheWinPanelBesideTheQuitPanel) {
    ScreensRig rig;
    engine::SceneObject& rate = rig.find("RateUsPop");
    rate.setActive(true);
    rig.back();
    EXPECT_FALSE(rate.activeSelf()) << "closed as its own close button closes it";
    EXPECT_TRUE(rate.animator()->enabled);
    rig.advance(kClip);
    EXPECT_TRUE(rig.find("YouWinPop").activeSelf());
    EXPECT_TRUE(rig.find("QuitPop").activeSelf());
    rig.back();
    rig.advance(kClip);
    EXPECT_FALSE(rig.find("QuitPop").activeSelf());
    EXPECT_TRUE(rig.find("YouWinPop").activeSelf()) << "the won deal's panel stays";
    EXPECT_FALSE(rate.activeSelf());
}

// A sub-panel reached from the settings panel goes for good with the back key: closing
// the quit panel brings back neither it nor the settings panel.
TEST(BackKey, OverASubPanelOfTheSettingsLeavesTheTableClear) {
    ScreensRig rig;
    rig.popups.SettingLandScapeOn();
    rig.advance(kClip);
    ASSERT_TRUE(rig.press("SettingsPopLandscape/StatisticsButton"));
    rig.advance(kClip);
    ASSERT_TRUE(rig.find("StatisticsPop").activeSelf());
    rig.back();
    rig.advance(kClip);
    rig.back();
    rig.advance(kClip);
    for (engine::SceneObject* panel : everyPanel(rig.popups))
        EXPECT_FALSE(panel->activeSelf()) << panel->name;
}

}  // namespace
