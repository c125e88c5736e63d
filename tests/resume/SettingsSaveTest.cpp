// The settings panel in the real game: every switch changes the record at once, closing
// the panel writes both save files, and what was switched is there after a restart; the
// switches that act on the game (idle hint, music, hand mode, orientation) act at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "aids/AudioManager.h"
#include "aids/AutoHintScript.h"
#include "controller/TripeaksMode.h"
#include "controller/gameManagerScript.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "resume/RestartableGame.h"
#include "support/ReadFile.h"

namespace {

// Seconds the tests let pass after a press that opens or closes a panel, before they ask which
// panel is active. Checks of what must happen within the press itself are made without this wait.
constexpr double kClip = 0.5;

// Gives every test its own game on a fresh data folder, as a returning player and past the splash
// screen. The first-time case needs another start and is tested without this fixture, in
// SettingsFirstTime.
class SettingsSave : public ::testing::Test {
  protected:
    void SetUp() override {
        game.returningPlayer();
        game.waitForSplash();
    }
    GameValues& record() { return game.gm().gameTempValueSave; }
    // Reads the record at each call instead of keeping a name: once the orientation has been
    // switched, in(), open() and close() address the other panel without being told.
    const char* shownPanel() {
        return record().orientation ? "SettingsPopPortrait" : "SettingsPopLandscape";
    }
    std::string in(const char* child) { return std::string(shownPanel()) + "/" + child; }
    void open() {
        ASSERT_TRUE(game.press("SettingsButton"));
        game.advance(kClip);
        ASSERT_TRUE(game.active(shownPanel()));
    }
    void close(const char* way = "SettingsDone") {
        ASSERT_TRUE(game.press(in(way)));
        game.advance(kClip);
        ASSERT_FALSE(game.active(shownPanel()));
    }
    std::string picture(const char* child) {
        return game.object(in(child)).image()->picture()->key;
    }
    // The game record as its file holds it; null before the first save.
    nlohmann::json saved() {
        // Indexing an empty object gives null for a missing field, so a comparison made before the
        // first save simply differs from a real value, and no missing file is parsed.
        if (!std::filesystem::exists(game.savePath())) return nlohmann::json::object();
        return nlohmann::json::parse(readFile(game.savePath()));
    }

    RestartableGame game{3};
};

// Ties a button, named as a child of the settings panel, to the JSON key whose value it must
// change.
struct SwitchCase {
    const char* button;
    const char* field;  // in the record and its file
};

// SettingsSave already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SettingsSwitch : public SettingsSave, public ::testing::WithParamInterface<SwitchCase> {};

// Follows one value through the running record, the save file and the record of a restarted game,
// then does the same in the other direction, so a switch that saves "on" but loses "off" fails
// too.
TEST_P(SettingsSwitch, RoundTripsThroughTheRecordAndARestart) {
    const SwitchCase& c = GetParam();
    const nlohmann::json before = game.dump()["GameValues"][c.field];
    open();
    ASSERT_TRUE(game.press(in(c.button)));
    const nlohmann::json after = game.dump()["GameValues"][c.field];
    ASSERT_NE(after, before) << "changed at once";
    // Whether there is no file yet (null) or one with the old value, the field must still differ
    // from the new one here.
    EXPECT_NE(saved()[c.field], after) << "not written before the panel closes";
    // After OrientationButton the record already names the other panel, so this presses Done on
    // that one.
    close();
    EXPECT_EQ(saved()[c.field], after) << "written when the panel closes";

    game.restart();
    game.waitForSplash();
    EXPECT_EQ(game.dump()["GameValues"][c.field], after);
    open();
    // Fields may be JSON booleans or numbers, and get<bool>() throws on a number, so the type is
    // asked first. A number counts as on at 1 alone.
    const bool on = after.is_boolean() ? after.get<bool>() : after.get<int>() == 1;
    // This button shows which way the table stands rather than on or off: a game switched from 0
    // to 1 must come back with the portrait picture.
    if (std::string(c.button) == "OrientationButton") {
        EXPECT_EQ(picture(c.button), on ? "orientation/portrait" : "orientation/landscape");
    } else {
        EXPECT_EQ(picture(c.button), on ? "toggle/on" : "toggle/off");
    }

    // And back, the same way.
    ASSERT_TRUE(game.press(in(c.button)));
    close();
    // The second restart shows that the old value was written back to the file and not just
    // restored in memory.
    game.restart();
    game.waitForSplash();
    EXPECT_EQ(game.dump()["GameValues"][c.field], before);
}

// The button name doubles as the test's name, so a new case needs one that is unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EverySwitch, SettingsSwitch,
                         ::testing::Values(SwitchCase{"OrientationButton", "orientation"},
                                           SwitchCase{"AutomaticHintButton", "AutomaticHint"},
                                           SwitchCase{"AnimationButton", "Animation"},
                                           SwitchCase{"LeftHandButton", "LeftHandMode"},
                                           SwitchCase{"MusicButton", "Music"},
                                           SwitchCase{"SoundButton", "Sound"},
                                           SwitchCase{"EndAnimation", "EndAnimation"}),
                         [](const auto& info) { return std::string(info.param.button); });

class SettingsWayOut : public SettingsSave, public ::testing::WithParamInterface<const char*> {};

// Each way of leaving the panel must save, including the one that goes on to the leaderboard,
// because the switches themselves leave the files alone.
TEST_P(SettingsWayOut, ClosesThePanelAndWritesBothFiles) {
    open();
    ASSERT_TRUE(game.press(in("SoundButton")));
    const int sound = record().Sound;
    // With both files gone, finding them again proves that this way out wrote them. Removing a
    // file that is not there is no error.
    std::filesystem::remove(game.savePath());
    std::filesystem::remove(game.savePathImp());
    const std::string way = GetParam();
    if (way == "PanelButton") {
        // A tap at the screen's edge, beside the panel.
        const engine::Scene& scene = game.app().engine().scene;
        // Pressed by point instead of by name, so the tap has to find its own way to the button
        // behind the panel.
        ASSERT_TRUE(game.app().engine().press({2, static_cast<float>(scene.screenHeight()) / 2}));
    } else {
        ASSERT_TRUE(game.press(in(way.c_str())));
    }
    // Checked before any time passes: the files are written within the press, not once the panel
    // has finished closing.
    EXPECT_TRUE(std::filesystem::exists(game.savePath()));
    EXPECT_TRUE(std::filesystem::exists(game.savePathImp()));
    EXPECT_EQ(saved()["Sound"], sound);
    game.advance(kClip);
    EXPECT_FALSE(game.active(shownPanel()));
}

INSTANTIATE_TEST_SUITE_P(EveryWay, SettingsWayOut,
                         ::testing::Values("SettingsDone", "SettingsClose", "PanelButton",
                                           "LeaderBoardButton"));

TEST_F(SettingsSave, TheLeaderboardButtonShowsTheBoardOfThePlayerSignedInAtStart) {
    open();
    ASSERT_TRUE(game.press(in("LeaderBoardButton")));
    EXPECT_TRUE(game.active("LeaderboardPanel"));
}

TEST_F(SettingsSave, TheAutomaticHintCountsFromTheSwitchAndStopsAtOnceWhenOff) {
    game.dealLayout(0);
    AutoHintScript& idle = *game.gm().AutoHintScriptRef;
    // Setting the field directly bypasses the switch, so the manager is called afterwards to take
    // the value up. The hint then starts off whatever the first-run value is.
    record().AutomaticHint = 0;
    game.gm().EnableAutomaticHint();
    // Moves the clock well past the deal. A counter still holding the deal's time would be about
    // 30 s behind, far outside the 1e-3 allowed below.
    game.advance(30);
    open();
    ASSERT_TRUE(game.press(in("AutomaticHintButton")));
    EXPECT_TRUE(idle.enabled);
    // The counter holds the clock time at which the idle wait began, not the seconds waited so
    // far.
    EXPECT_NEAR(idle.autoHintTimeCounter, game.app().engine().clock.time(), 1e-3)
        << "the idle time counts from the press";
    ASSERT_TRUE(game.press(in("AutomaticHintButton")));
    EXPECT_FALSE(idle.enabled);
}

TEST_F(SettingsSave, MusicStopsAndStartsAtOnce) {
    AudioManager& audio = *game.gm().AudioManagerScript;
    // Brings the music to on whatever the first-run value is, so the first press below is sure to
    // be the one that stops it.
    if (record().Music != 1) {
        open();
        ASSERT_TRUE(game.press(in("MusicButton")));
        close();
    }
    ASSERT_EQ(record().Music, 1);
    game.advance(0.1);
    EXPECT_TRUE(audio.BgmSource->isPlaying());
    open();
    ASSERT_TRUE(game.press(in("MusicButton")));
    // No time is advanced between press and check, so a stop that waits for the next frame would
    // fail.
    EXPECT_FALSE(audio.BgmSource->isPlaying());
    ASSERT_TRUE(game.press(in("MusicButton")));
    EXPECT_TRUE(audio.BgmSource->isPlaying());
}

TEST_F(SettingsSave, LeftHandModeMirrorsTheTableAtOnce) {
    game.dealLayout(0);
    TripeaksMode& layout = *game.gm().TripeaksModeScript;
    // The side is compared with its starting value, so the test holds for either hand as the
    // default.
    const bool before = layout.isLeft;
    open();
    ASSERT_TRUE(game.press(in("LeftHandButton")));
    EXPECT_NE(layout.isLeft, before);
    ASSERT_TRUE(game.press(in("LeftHandButton")));
    EXPECT_EQ(layout.isLeft, before);
}

TEST_F(SettingsSave, TheOrientationSwitchTurnsTheGame) {
    ASSERT_EQ(record().orientation, 0);
    const int wide = game.app().engine().scene.screenWidth();
    open();
    // The panels are named in full here because shownPanel() follows the record: it would not tell
    // whether the two panels really changed places.
    ASSERT_TRUE(game.press("SettingsPopLandscape/OrientationButton"));
    game.advance(kClip);
    EXPECT_TRUE(game.active("SettingsPopPortrait"));
    EXPECT_FALSE(game.active("SettingsPopLandscape"));
    EXPECT_LT(game.app().engine().scene.screenWidth(), game.app().engine().scene.screenHeight());
    ASSERT_TRUE(game.press("SettingsPopPortrait/OrientationButton"));
    game.advance(kClip);
    EXPECT_TRUE(game.active("SettingsPopLandscape"));
    EXPECT_EQ(game.app().engine().scene.screenWidth(), wide);
}

// The how-to-play panel's two ways back lead to the settings panel; after the first-time
// help, whose panel opens over the table, its close button still toggles just once.
TEST_F(SettingsSave, HowToPlayOpensFromTheSettingsAndItsWaysBackReturnThere) {
    for (const char* way : {"HowToPlayClose", "HowToPlayPanelButton"}) {
        SCOPED_TRACE(way);
        open();
        game.log();
        ASSERT_TRUE(game.press(in("HowToPlay")));
        EXPECT_TRUE(game.logHas("HOWTO"));
        game.advance(kClip);
        ASSERT_TRUE(game.active("HowToPlayPop"));
        EXPECT_FALSE(game.active(shownPanel()));
        // On the second pass the panel has been opened twice, so a listener added at each opening
        // would show here as 2, and one press would run the handler twice.
        EXPECT_EQ(game.object(std::string("HowToPlayPop/") + way).button()->listenerCount(), 1u);
        if (std::string(way) == "HowToPlayPanelButton") {
            const engine::Scene& scene = game.app().engine().scene;
            ASSERT_TRUE(
                game.app().engine().press({2, static_cast<float>(scene.screenHeight()) / 2}));
        } else {
            ASSERT_TRUE(game.press(std::string("HowToPlayPop/") + way));
        }
        game.advance(kClip);
        EXPECT_FALSE(game.active("HowToPlayPop"));
        EXPECT_TRUE(game.active(shownPanel()));
        // The next pass begins with open(), which expects to start from a closed settings panel.
        close();
    }
}

// Builds its own game without returningPlayer(), so the first deal brings up the help by itself.
// Closing it must lead back to the table, unlike help opened from the settings.
TEST(SettingsFirstTime, TheFirstHowToPlayClosesOnceAndLeavesTheSettingsClosed) {
    RestartableGame game{4};
    game.waitForSplash();
    ASSERT_TRUE(game.press("NewDealButton"));
    game.advance(4);
    ASSERT_TRUE(game.active("HowToPlayPop"));
    EXPECT_EQ(game.object("HowToPlayPop/HowToPlayClose").button()->listenerCount(), 1u);
    ASSERT_TRUE(game.press("HowToPlayPop/HowToPlayClose"));
    game.advance(kClip);
    EXPECT_FALSE(game.active("HowToPlayPop"));
    EXPECT_FALSE(game.active("SettingsPopLandscape"));
    // The flag is static, shared by all games in the process, so one left set would carry over
    // into the next game.
    EXPECT_FALSE(gameManagerScript::isHowToPlayFtue);
}

}  // namespace
