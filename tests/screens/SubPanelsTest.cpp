// The settings panel and its sub-panels swap places; never both up at once.

#include <gtest/gtest.h>

#include "records/GameValues.h"
#include "screens/ScreensRig.h"

namespace {

// Long enough for one panel to close and the other to open before the checks.
constexpr double kClip = 0.4;

// The toggle is a pointer to a member function, and the test calls the same one twice: first to
// open the sub-panel, then to leave it.
struct ToggleCase {
    const char* subPanel;
    void (popUpsHandler::*toggle)();
    int orientation;
};

class SettingsToggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(SettingsToggle, SwapsTheSettingsPanelForItsSubPanelAndBack) {
    ScreensRig rig;
    const ToggleCase& c = GetParam();
    // Set before any panel is shown, so that the record agrees with the settings instance opened
    // below and with the one a toggle must bring back.
    rig.gm.gameTempValueSave.orientation = c.orientation;
    engine::SceneObject& settings =
        rig.find(c.orientation ? "SettingsPopPortrait" : "SettingsPopLandscape");
    engine::SceneObject& sub = rig.find(c.subPanel);
    c.orientation ? rig.popups.SettingPortraitOn() : rig.popups.SettingLandScapeOn();
    rig.advance(kClip);

    (rig.popups.*c.toggle)();
    rig.advance(kClip);
    // Both panels are checked after each toggle, so a swap that leaves the two up together, or
    // neither, fails.
    EXPECT_FALSE(settings.activeSelf());
    EXPECT_TRUE(sub.activeSelf());

    (rig.popups.*c.toggle)();
    rig.advance(kClip);
    EXPECT_TRUE(settings.activeSelf());
    EXPECT_FALSE(sub.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, SettingsToggle,
    ::testing::Values(ToggleCase{"ThemesPanelLandscape", &popUpsHandler::ThemeButton, 0},
                      ToggleCase{"ThemesPanelPortrait", &popUpsHandler::ThemeButton, 1},
                      ToggleCase{"StatisticsPop", &popUpsHandler::StatisticsButton, 0},
                      ToggleCase{"LayoutsPop", &popUpsHandler::LayoutButton, 1},
                      ToggleCase{"HowToPlayPop", &popUpsHandler::HowToPlayFN, 0}));

TEST(SettingsToggle, TheFirstTimeHowToPlayClosesWithoutBringingUpSettings) {
    ScreensRig rig;
    // The flag is static and outlives the rig, so the test sets it itself. HowToPlayFN must clear
    // it, which also keeps it from reaching later tests.
    gameManagerScript::isHowToPlayFtue = true;
    rig.popups.HowToPlayPanelOn();
    rig.advance(kClip);
    rig.popups.HowToPlayFN();
    rig.advance(kClip);
    EXPECT_FALSE(gameManagerScript::isHowToPlayFtue);
    EXPECT_FALSE(rig.find("HowToPlayPop").activeSelf());
    EXPECT_FALSE(rig.find("SettingsPopLandscape").activeSelf());
}

// Only the picker's own way out applies a changed choice to the next deal.
TEST(SettingsToggle, LeavingThePickerRebuildsTheLayoutListOnlyThroughItsToggle) {
    ScreensRig rig;
    // A list the controller never builds, so any rebuild shows.
    const std::vector<int> stale{7};
    // The list is overwritten after the rig is built, so building the rig cannot replace it.
    rig.gm.layoutList = stale;
    rig.popups.LayoutButton();
    rig.advance(kClip);
    rig.back();
    rig.advance(kClip);
    EXPECT_EQ(rig.gm.layoutList, stale) << "the back key keeps the old list";

    rig.back();  // away with the quit panel
    rig.popups.LayoutButton();
    rig.advance(kClip);
    // No time is advanced after this call: the list must be rebuilt by the toggle itself, not at
    // the end of the closing clip.
    rig.popups.LayoutButton();
    EXPECT_NE(rig.gm.layoutList, stale) << "the picker's own way out rebuilds it";
}

}  // namespace
