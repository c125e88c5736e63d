// The settings panel in both orientations: its switches change the record and their
// pictures at once, its buttons swap it for its sub-panels, whose ways back lead to it
// again, its three ways out close it, and the orientation switch puts the other instance
// in its place, fully open.

#include <gtest/gtest.h>

#include <string>

#include "records/GameValues.h"
#include "screens/ScreensRig.h"
#include "screens/SettingsPanelScript.h"

namespace {

// Seconds that outlast a panel's opening or closing clip. Checks made in the middle of a clip
// advance by 0.05 or 0.1 instead.
constexpr double kClip = 0.4;

// Any nonzero orientation means portrait; the suite runs with 0 and 1.
const char* panelName(int orientation) {
    return orientation ? "SettingsPopPortrait" : "SettingsPopLandscape";
}

// Each test runs once for landscape (0) and once for portrait (1). SetUp leaves that orientation's
// panel fully open, so a test that needs a fresh opening has to close it first. Child names given
// to the helpers are taken as paths under that panel, not under the other instance.
class SettingsPanel : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        // The record has to hold the orientation before open() runs, so that the instance on show
        // is the one path() and panel() look up.
        record().orientation = GetParam();
        // The game in portrait is a tall screen, which the portrait panel is laid out for.
        if (GetParam()) rig.orientation.portraitOperations();
        rig.advance(kClip);
        open();
    }
    GameValues& record() { return rig.gm.gameTempValueSave; }
    std::string path(const char* child) const {
        return std::string(panelName(GetParam())) + "/" + child;
    }
    engine::SceneObject& panel() { return rig.find(panelName(GetParam())); }
    void open() {
        rig.popups.settingsPanelOn();
        rig.advance(kClip);
    }
    // The temporary string lives until the end of the full expression, so the pointer stays good
    // for the whole press.
    bool press(const char* child) { return rig.press(path(child).c_str()); }
    // The picture a switch shows.
    std::string shown(const char* child) const {
        return rig.find(path(child).c_str()).image()->picture()->key;
    }
    // A tap at the screen's left edge, beside the panel.
    bool tapBeside() {
        // Two pixels in from the left and halfway up: on a screen 720 pixels high that is the
        // point (2, 360).
        return rig.pressAt({2, static_cast<float>(rig.engine.scene.screenHeight()) / 2});
    }

    ScreensRig rig;
};

TEST_P(SettingsPanel, OpensShowingTheRecordOnItsSwitches) {
    // The fields are written directly while the panel is closed, so the pictures checked below
    // must come from the next opening and not from a press.
    rig.popups.settingsPanelOff();
    rig.advance(kClip);
    record().AutomaticHint = 1;
    record().Animation = 0;
    record().LeftHandMode = 1;
    record().Music = 0;
    record().Sound = 1;
    record().EndAnimation = true;
    open();
    EXPECT_EQ(shown("AutomaticHintButton"), "toggle/on");
    EXPECT_EQ(shown("AnimationButton"), "toggle/off");
    EXPECT_EQ(shown("LeftHandButton"), "toggle/on");
    EXPECT_EQ(shown("MusicButton"), "toggle/off");
    EXPECT_EQ(shown("SoundButton"), "toggle/on");
    EXPECT_EQ(shown("EndAnimation"), "toggle/on");
    EXPECT_EQ(shown("OrientationButton"),
              GetParam() ? "orientation/portrait" : "orientation/landscape");
}

// Pairs a switch's object name with a pointer to its field, so that one loop can read and write
// different settings. The pointer fits int fields only; EndAnimation is compared with true and
// false and is tested apart from the table.
struct Switch {
    const char* button;
    int GameValues::*field;
};

TEST_P(SettingsPanel, EachSwitchFlipsItsFieldAndPictureAtOnce) {
    const Switch switches[] = {{"AutomaticHintButton", &GameValues::AutomaticHint},
                               {"AnimationButton", &GameValues::Animation},
                               {"LeftHandButton", &GameValues::LeftHandMode},
                               {"MusicButton", &GameValues::Music},
                               {"SoundButton", &GameValues::Sound}};
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.button);
        // Starting from 0 makes the two presses predictable: 0 to 1, then 1 to 0.
        record().*s.field = 0;
        ASSERT_TRUE(press(s.button));
        EXPECT_EQ(record().*s.field, 1);
        EXPECT_EQ(shown(s.button), "toggle/on");
        ASSERT_TRUE(press(s.button));
        EXPECT_EQ(record().*s.field, 0);
        EXPECT_EQ(shown(s.button), "toggle/off");
        // Any value but 1 counts as off, and a press turns it on.
        record().*s.field = 7;
        // Plain negation would turn 7 into 0 and fail here; the switch has to compare with 1, so
        // that 7 becomes 1.
        ASSERT_TRUE(press(s.button));
        EXPECT_EQ(record().*s.field, 1);
    }
    record().EndAnimation = false;
    ASSERT_TRUE(press("EndAnimation"));
    EXPECT_TRUE(record().EndAnimation);
    EXPECT_EQ(shown("EndAnimation"), "toggle/on");
    ASSERT_TRUE(press("EndAnimation"));
    EXPECT_FALSE(record().EndAnimation);
    EXPECT_EQ(shown("EndAnimation"), "toggle/off");
}

// A setting's whole part of its line takes a finger: a tap at the start of its caption works
// its switch, and only that one where two settings share the line.
TEST_P(SettingsPanel, ATapOnACaptionWorksItsSwitch) {
    const Switch neighbours[] = {{"MusicButton", &GameValues::Music},
                                 {"SoundButton", &GameValues::Sound}};
    for (const Switch& s : neighbours) {
        SCOPED_TRACE(s.button);
        // Both fields are cleared on each round, so the sum checked below counts this tap alone.
        record().Music = 0;
        record().Sound = 0;
        // A caption is named after its switch, for example MusicButtonCaption.
        const engine::SceneObject& caption =
            rig.find(path((std::string(s.button) + "Caption").c_str()).c_str());
        // Local coordinates start at the caption's centre, so -width / 2 is its left edge and 8
        // more lies just inside: a caption 200 wide is tapped at x = -92. The point goes to world
        // and then to screen coordinates because pressAt takes pixels.
        const engine::Vec2 start = caption.localToWorld({-caption.size().x / 2 + 8, 0});
        ASSERT_TRUE(rig.pressAt(rig.engine.scene.worldToScreen(start)));
        EXPECT_EQ(record().*s.field, 1);
        EXPECT_EQ(record().Music + record().Sound, 1) << "one tap, one setting";
    }
}

// Follows the scroll view and the background button through a whole cycle: on while open, off once
// closed, still off during the next opening, and on again at its end.
TEST_P(SettingsPanel, ScrollsAndTakesATapBesideItOnlyWhileFullyOpen) {
    engine::SceneObject& scroll = rig.find(path("SettingsScrollRect").c_str());
    engine::SceneObject& beside = rig.find(path("PanelButton").c_str());
    EXPECT_TRUE(scroll.scrollView()->enabled);
    EXPECT_TRUE(beside.button()->enabled());
    ASSERT_TRUE(tapBeside());
    EXPECT_TRUE(panel().activeSelf()) << "still shown while its closing clip plays";
    rig.advance(kClip);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_FALSE(scroll.scrollView()->enabled);
    EXPECT_FALSE(beside.button()->enabled());

    rig.popups.settingsPanelOn();
    // Only 0.1 seconds in, the opening clip is still playing, so the tap must find nothing to
    // press.
    rig.advance(0.1);
    EXPECT_FALSE(tapBeside()) << "not while it opens";
    EXPECT_FALSE(scroll.scrollView()->enabled);
    rig.advance(kClip);
    EXPECT_TRUE(beside.button()->enabled());
}

// In the test above, the closing clip has run before the panel opens again. Here the panel is
// hidden without that clip, so the background button must be off during the opening even though no
// close has played.
TEST_P(SettingsPanel, AHiddenPanelOpensWithItsBackgroundButtonOffUntilFullyOpen) {
    // The New Game button's handler hides the panel at once, without its closing clip.
    rig.hud.down->NewGameButton->button()->click();
    ASSERT_FALSE(panel().activeSelf());
    // The New Game panel is put away and given time to close before the settings panel is asked
    // for again.
    rig.popups.NewGamePopOff();
    rig.advance(kClip);
    rig.popups.settingsPanelOn();
    rig.advance(0.05);
    EXPECT_FALSE(rig.find(path("PanelButton").c_str()).button()->enabled());
    rig.advance(kClip);
    EXPECT_TRUE(rig.find(path("PanelButton").c_str()).button()->enabled());
}

TEST_P(SettingsPanel, DoneAndCloseCloseIt) {
    // Each round ends by opening the panel again, so the second way out also starts from a fully
    // open panel.
    for (const char* way : {"SettingsDone", "SettingsClose"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(press(way));
        rig.advance(kClip);
        EXPECT_FALSE(panel().activeSelf());
        EXPECT_TRUE(panel().animator()->enabled) << "so that it animates next time";
        open();
        EXPECT_TRUE(panel().activeSelf());
    }
}

TEST_P(SettingsPanel, TheOrientationSwitchShowsTheOtherInstanceFullyOpenWithTheSameSwitches) {
    record().Music = 1;
    record().EndAnimation = false;
    // Music and EndAnimation were written straight to the record, so the panel is closed and
    // opened again to show them before the switch is pressed.
    rig.popups.settingsPanelOff();
    rig.advance(kClip);
    open();
    // Turns 0 into 1 and 1 into 0, which is the instance that must take over.
    const int other = 1 - GetParam();
    engine::SceneObject& otherPanel = rig.find(panelName(other));
    ASSERT_TRUE(press("OrientationButton"));
    EXPECT_EQ(record().orientation, other);
    EXPECT_FALSE(panel().activeSelf()) << "swapped without animation";
    EXPECT_TRUE(panel().animator()->enabled);
    EXPECT_TRUE(otherPanel.activeSelf());
    EXPECT_FALSE(otherPanel.animator()->enabled) << "fully open at once";
    EXPECT_TRUE(
        rig.find((std::string(panelName(other)) + "/PanelButton").c_str()).button()->enabled());
    // The first checks ran with no time passed. After a clip's length the panel must still be up
    // at full scale, which shows that no late animation shrinks or hides it.
    rig.advance(kClip);
    EXPECT_TRUE(otherPanel.activeSelf());
    EXPECT_FLOAT_EQ(otherPanel.localScale().x, 1.0f);
    const std::string otherPath = std::string(panelName(other)) + "/";
    auto otherShown = [&](const char* child) {
        return rig.find((otherPath + child).c_str()).image()->picture()->key;
    };
    EXPECT_EQ(otherShown("MusicButton"), "toggle/on");
    EXPECT_EQ(otherShown("EndAnimation"), "toggle/off");
    EXPECT_EQ(otherShown("OrientationButton"),
              other ? "orientation/portrait" : "orientation/landscape");
    // A request is true for portrait, so the last one must be true exactly when the other instance
    // is the portrait one.
    EXPECT_EQ(rig.device.orientationRequests().back(), other == 1)
        << "the game turns to the other orientation";

    // And back again, by the other instance's switch.
    ASSERT_TRUE(rig.press((otherPath + "OrientationButton").c_str()));
    // The second press comes from the other instance, so both instances' switches must write the
    // record and swap the panels.
    EXPECT_EQ(record().orientation, GetParam());
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_FALSE(otherPanel.activeSelf());
    // Closing the one now shown works as ever.
    ASSERT_TRUE(press("SettingsDone"));
    rig.advance(kClip);
    EXPECT_FALSE(panel().activeSelf());
}

// The how-to-play panel is filled by the game's scene; the game's own tests take its ways back.
struct SubPanel {
    const char* button;  // on the settings panel
    // Only one of the two names is used in a run, chosen by the orientation. A sub-panel with a
    // single instance repeats its name in both.
    const char* landscape;
    const char* portrait;
    // Button names below the sub-panel. Unused places hold null, which the test skips.
    const char* waysBack[3];
};

const SubPanel kSubPanels[] = {
    {"ThemesButton",
     "ThemesPanelLandscape",
     "ThemesPanelPortrait",
     {"ThemePanelButton", nullptr, nullptr}},
    {"StatisticsButton",
     "StatisticsPop",
     "StatisticsPop",
     {"StatisticsCloseButton", "StatisticsDoneButton", "StatisticsPanelButton"}},
    {"LayoutButton",
     "LayoutsPop",
     "LayoutsPop",
     {"LayoutCloseButton", "LayoutDoneButton", "LayoutPanelButton"}},
};

// For each way back, the test enters the sub-panel afresh from the settings panel. The closing
// checks of one round, settings shown and sub-panel hidden, are therefore also the starting state
// of the next.
TEST_P(SettingsPanel, EachButtonSwapsItForItsSubPanelWhoseWaysBackReturnToIt) {
    for (const SubPanel& sub : kSubPanels) {
        const char* subName = GetParam() ? sub.portrait : sub.landscape;
        engine::SceneObject& subPanel = rig.find(subName);
        for (const char* way : sub.waysBack) {
            if (way == nullptr) continue;
            SCOPED_TRACE(std::string(sub.button) + " then " + way);
            ASSERT_TRUE(press(sub.button));
            rig.advance(kClip);
            EXPECT_FALSE(panel().activeSelf());
            ASSERT_TRUE(subPanel.activeSelf());
            // Backgrounds are pressed beside the panel, the other ways where they are.
            const std::string wayName(way);
            // The name decides how the button is pressed: StatisticsPanelButton contains
            // PanelButton and is tapped at the screen's edge, while StatisticsCloseButton does not
            // and is pressed by its path.
            const bool background = wayName.find("PanelButton") != std::string::npos;
            engine::SceneObject& button = rig.find((std::string(subName) + "/" + way).c_str());
            ASSERT_NE(button.button(), nullptr);
            // These ways back work as toggles, so a second listener would swap the panels twice in
            // one press.
            EXPECT_EQ(button.button()->listenerCount(), 1u) << "one press, one toggle";
            ASSERT_TRUE(background ? tapBeside()
                                   : rig.press((std::string(subName) + "/" + way).c_str()));
            rig.advance(kClip);
            EXPECT_FALSE(subPanel.activeSelf());
            EXPECT_TRUE(panel().activeSelf());
        }
    }
}

// Everything on the panel shows without scrolling, inside its frame, clear of the title
// band and of the Done button.
TEST_P(SettingsPanel, ItsContentFitsItsViewAndTheViewItsFrame) {
    engine::SceneObject& view = rig.find(path("SettingsScrollRect").c_str());
    const engine::SceneObject& content = *view.scrollView()->content;
    // Content no taller than its view leaves nothing to scroll; the half unit allows for rounding.
    EXPECT_LE(content.size().y, view.size().y + 0.5f);
    const engine::Vec2 frame = panel().size();
    EXPECT_LE(view.size().x, frame.x - 60);
    // Positions are measured from the panel's centre, so the view's top is y + height / 2 and the
    // frame's top is frame.y / 2. With a frame 1000 high, the view's top may be at 390 at most,
    // 110 below the frame's top at 500.
    EXPECT_LE(view.localPosition().y + view.size().y / 2, frame.y / 2 - 110);
    const engine::SceneObject& done = rig.find(path("SettingsDone").c_str());
    // The view's lower edge must not fall below the upper edge of the Done button.
    EXPECT_GE(view.localPosition().y - view.size().y / 2,
              done.localPosition().y + done.size().y / 2);
}

TEST_P(SettingsPanel, TheHowToPlayButtonLogs) {
    // Taking the log first drops the lines written while the rig was built, so only a line from
    // this press can count.
    rig.engine.log.take();
    ASSERT_TRUE(press("HowToPlay"));
    bool logged = false;
    for (const engine::Log::Line& line : rig.engine.log.take()) logged |= line.text == "HOWTO";
    EXPECT_TRUE(logged);
}

TEST_P(SettingsPanel, TheLeaderboardButtonClosesThePanel) {
    ASSERT_TRUE(press("LeaderBoardButton"));
    rig.advance(kClip);
    EXPECT_FALSE(panel().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, SettingsPanel, ::testing::Values(0, 1),
                         [](const auto& info) {
                             // The name replaces the bare parameter index in the test's full name,
                             // so a failure shows its orientation.
                             return std::string(info.param ? "Portrait" : "Landscape");
                         });

}  // namespace
