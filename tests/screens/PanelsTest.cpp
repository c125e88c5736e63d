// The panel protocol, the back key and the quit panel, the win and lose panels'
// buttons and the draw-a-card hint, on the real panels.

#include <gtest/gtest.h>

#include "scene/UiKit.h"

#include "records/GameValues.h"
#include "rules/DealState.h"
#include "screens/ScreensRig.h"

namespace {

using Op = void (popUpsHandler::*)();

// One panel with the pair of handlers that open and close it. The name serves both to find the
// object in the scene and to label the test.
struct PanelCase {
    const char* name;
    Op open;
    Op close;
};

// Long enough for any opening or closing clip to reach its end event.
constexpr double kClip = 0.4;

class PanelProtocol : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelProtocol, OpensAnimatesAndHidesThroughItsClipEvents) {
    ScreensRig rig;
    const PanelCase& c = GetParam();
    // A panel starts hidden but with its animator enabled, because that is what lets the opening
    // clip play as soon as the panel is shown.
    engine::SceneObject& panel = rig.find(c.name);
    ASSERT_FALSE(panel.activeSelf());
    ASSERT_TRUE(panel.animator()->enabled);

    (rig.popups.*c.open)();
    EXPECT_TRUE(panel.activeSelf());
    // A moment inside the opening clip; the further 0.4 s then carries it past its end event.
    rig.advance(0.1);
    EXPECT_TRUE(panel.animator()->isPlaying()) << "the opening clip plays";
    rig.advance(kClip);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(panel.animator()->enabled) << "an open panel is no longer driven";
    // The resting scale is the fit for this canvas, not necessarily 1, so a panel too wide for the
    // screen ends its opening already shrunk.
    EXPECT_FLOAT_EQ(panel.localScale().x, scene::ui::canvasFit(panel)) << "fitted to the screen";

    (rig.popups.*c.close)();
    // Closing has to switch the animator back on, since the end of the opening clip switched it
    // off. Otherwise the closing clip would not run and its end event would never hide the panel.
    EXPECT_TRUE(panel.animator()->enabled);
    EXPECT_TRUE(panel.activeSelf()) << "still shown while its closing clip plays";
    rig.advance(kClip);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(panel.animator()->enabled) << "so that the next opening plays";

    (rig.popups.*c.open)();
    rig.advance(kClip);
    EXPECT_TRUE(panel.activeSelf()) << "reopens after a full cycle";
}

// A close request made while the panel is hidden has no clip to play. If it stayed pending, the
// next opening would be followed by an unwanted close, which the second wait gives time to show.
TEST_P(PanelProtocol, ClosingAHiddenPanelDoesNotCloseItsNextOpening) {
    ScreensRig rig;
    const PanelCase& c = GetParam();
    engine::SceneObject& panel = rig.find(c.name);
    (rig.popups.*c.close)();
    rig.advance(kClip);
    (rig.popups.*c.open)();
    rig.advance(kClip);
    EXPECT_TRUE(panel.activeSelf());
}

// The panel's name becomes part of the test's name, so it must be unique in this list and hold no
// characters that GoogleTest rejects there.
INSTANTIATE_TEST_SUITE_P(
    EveryPanel, PanelProtocol,
    ::testing::Values(
        PanelCase{"YouWinPop", &popUpsHandler::YouwinPopPanelOn, &popUpsHandler::YouwinPopPanelOff},
        PanelCase{"GameOVerPop", &popUpsHandler::YouLoosePopOn, &popUpsHandler::YouLoosePopOff},
        PanelCase{"SettingsPopLandscape", &popUpsHandler::SettingLandScapeOn,
                  &popUpsHandler::SettingLandScapeOff},
        PanelCase{"SettingsPopPortrait", &popUpsHandler::SettingPortraitOn,
                  &popUpsHandler::SettingPortraitOff},
        PanelCase{"ThemesPanelLandscape", &popUpsHandler::ThemePanelLandscapeOn,
                  &popUpsHandler::ThemePanelLandscapeOff},
        PanelCase{"ThemesPanelPortrait", &popUpsHandler::ThemePanelPortraitOn,
                  &popUpsHandler::ThemePanelPortraitOff},
        PanelCase{"StatisticsPop", &popUpsHandler::StatisticsPanelOn,
                  &popUpsHandler::StatisticsPanelOff},
        PanelCase{"LayoutsPop", &popUpsHandler::LayoutPanelOn, &popUpsHandler::LayoutPanelOff},
        PanelCase{"HowToPlayPop", &popUpsHandler::HowToPlayPanelOn,
                  &popUpsHandler::HowToPlayPanelOff},
        PanelCase{"QuitPop", &popUpsHandler::QuitPanelOn, &popUpsHandler::QuitPanelOff},
        PanelCase{"NewGamePop", &popUpsHandler::NewGamePopOn, &popUpsHandler::NewGamePopOff}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WinPanel, ScrollsOnlyWhileFullyOpenAndShowsTheDealsFigures) {
    ScreensRig rig;
    engine::ScrollView& scroll = *rig.find("YouwinScrollRect").scrollView();
    // The order is time, total wins, cards remaining, moves, score and layout. All six values
    // differ, so two swapped arguments would show up in the table below.
    rig.popups.YouWin("2:29", "7", "3", "41", "1250", "Tripeaks");
    rig.popups.youWinCheck();
    rig.advance(0.1);
    // At 0.1 s the panel is still opening and its list must not scroll; by 0.5 s the clip has
    // ended and it may.
    EXPECT_FALSE(scroll.enabled);
    rig.advance(kClip);
    EXPECT_TRUE(scroll.enabled);
    const std::pair<const char*, const char*> shown[] = {
        {"LayoutTypeText", "Tripeaks"}, {"TimeText", "2:29"},     {"TotalWinText", "7"},
        {"CardsRemainingText", "3"},    {"TotalMovesText", "41"}, {"ScoreText", "1250"}};
    for (const auto& [name, text] : shown)
        EXPECT_EQ(rig.find(std::string("YouWinPop/").append(name).c_str()).text()->text(), text)
            << name;
    rig.popups.YouwinPopPanelOff();
    rig.advance(kClip);
    EXPECT_FALSE(scroll.enabled);
}

struct CloseCase {
    const char* panel;
    Op open;
    const char* closeButton;
};

class PanelCloseButton : public ::testing::TestWithParam<CloseCase> {};

// After a finished deal the table is empty: the bars take input again, New Game asks
// for attention, and Hint and Undo stop reacting until a deal is made.
TEST_P(PanelCloseButton, HidesAtOnceAndLeavesTheTableWaitingForNewGame) {
    ScreensRig rig;
    const CloseCase& c = GetParam();
    // Puts the canvases in the state the end of a deal leaves them in. Without this step the input
    // checks below could pass on canvases that were never switched off.
    rig.canvases.references->DisableCanvas();
    (rig.popups.*c.open)();
    rig.advance(kClip);
    ASSERT_TRUE(rig.press(c.closeButton));
    engine::SceneObject& panel = rig.find(c.panel);
    // No time has passed since the press, so a panel waiting for a closing clip would still be
    // active here.
    EXPECT_FALSE(panel.activeSelf()) << "no closing clip";
    // With no closing clip there is no end event to re-enable the animator, so the button's
    // handler must see to it, or the panel's next opening would not play.
    EXPECT_TRUE(panel.animator()->enabled);
    EXPECT_TRUE(rig.canvases.hudDown->canvas()->inputEnabled);
    EXPECT_TRUE(rig.canvases.topHud->canvas()->inputEnabled);
    EXPECT_TRUE(rig.canvases.playArea->canvas()->inputEnabled);
    EXPECT_TRUE(rig.hud.down->NewGameButton->animator()->enabled);
    // Gives the pulse time to move the scale off 1; at the moment it starts the scale could still
    // be 1.
    rig.advance(0.3);
    EXPECT_NE(rig.hud.down->NewGameButton->localScale().x, 1.0f) << "the attention pulse runs";
    // These two are refused one by one and not by the canvas, as the Settings press on the same
    // bar shows.
    EXPECT_FALSE(rig.press("HintButton"));
    EXPECT_FALSE(rig.press("UndoButton"));
    EXPECT_TRUE(rig.press("SettingsButton")) << "the bar itself takes input";
}

INSTANTIATE_TEST_SUITE_P(WinAndLose, PanelCloseButton,
                         ::testing::Values(CloseCase{"YouWinPop", &popUpsHandler::YouwinPopPanelOn,
                                                     "YouWinCloseButton"},
                                           CloseCase{"GameOVerPop", &popUpsHandler::YouLoosePopOn,
                                                     "YouLoseCloseButton"}));

TEST(WinPanel, LeaderboardButtonShowsTheBoardAndKeepsThePanel) {
    ScreensRig rig;
    rig.popups.YouwinPopPanelOn();
    rig.advance(kClip);
    ASSERT_TRUE(rig.press("YouWinLeaderBoardButton"));
    // A count and not a flag, so one press that showed the board twice would fail.
    EXPECT_EQ(rig.leaderboardShown, 1);
    // Waits a full clip before looking, so that a closing clip started by the button would have
    // hidden the panel by then.
    rig.advance(kClip);
    EXPECT_TRUE(rig.find("YouWinPop").activeSelf());
}

struct BackCase {
    const char* displaced;
    Op open;
    // The values "back" and "outside" are handled specially by the test; anything else is taken as
    // the name of a button to press.
    const char* dismiss;  // how the quit panel is left: the back key or one of its buttons
};

class QuitOverPanel : public ::testing::TestWithParam<BackCase> {};

TEST_P(QuitOverPanel, TakesThePanelsPlaceAndPutsItBack) {
    ScreensRig rig;
    const BackCase& c = GetParam();
    engine::SceneObject& displaced = rig.find(c.displaced);
    engine::SceneObject& quit = rig.find("QuitPop");
    (rig.popups.*c.open)();
    rig.advance(kClip);

    // The back key both hides the open panel and shows the quit panel, and the game has to
    // remember which panel it displaced.
    rig.back();
    rig.advance(kClip);
    EXPECT_FALSE(displaced.activeSelf());
    EXPECT_TRUE(quit.activeSelf());

    if (std::string(c.dismiss) == "back") {
        rig.back();
    } else if (std::string(c.dismiss) == "outside") {
        // Screen pixels with the origin at the bottom left; the point must stay clear of the quit
        // panel's card.
        ASSERT_TRUE(rig.pressAt({150, 700})) << "a tap beside the quit panel's card";
    } else {
        ASSERT_TRUE(rig.press(c.dismiss));
    }
    rig.advance(kClip);
    EXPECT_FALSE(quit.activeSelf());
    EXPECT_TRUE(displaced.activeSelf()) << "put back after " << c.dismiss;
    // Every way of leaving the panel tried here means staying in the game, so none may request a
    // quit.
    EXPECT_FALSE(rig.device.quitRequested());
}

INSTANTIATE_TEST_SUITE_P(
    WinAndLose, QuitOverPanel,
    ::testing::Values(BackCase{"YouWinPop", &popUpsHandler::YouwinPopPanelOn, "back"},
                      BackCase{"YouWinPop", &popUpsHandler::YouwinPopPanelOn, "QuitNoButton"},
                      BackCase{"YouWinPop", &popUpsHandler::YouwinPopPanelOn, "QuitCloseButton"},
                      BackCase{"YouWinPop", &popUpsHandler::YouwinPopPanelOn, "outside"},
                      BackCase{"GameOVerPop", &popUpsHandler::YouLoosePopOn, "back"},
                      BackCase{"GameOVerPop", &popUpsHandler::YouLoosePopOn, "QuitNoButton"}));

TEST(BackKey, DoesNothingDuringTheTableClearedShow) {
    ScreensRig rig;
    // Only the show's object is activated; no deal has to be won for the back key to be ignored.
    rig.gm.WinAnimationClear->setActive(true);
    rig.back();
    rig.advance(kClip);
    EXPECT_FALSE(rig.find("QuitPop").activeSelf());
}

// Unlike the win and lose panels, which QuitOverPanel expects to return, settings are dropped once
// the quit panel replaces them.
TEST(BackKey, ClosesTheSettingsPanelForGoodWhenTheQuitPanelOpens) {
    ScreensRig rig;
    engine::SceneObject& settings = rig.find("SettingsPopLandscape");
    rig.popups.SettingLandScapeOn();
    rig.advance(kClip);
    rig.back();
    rig.advance(kClip);
    EXPECT_FALSE(settings.activeSelf());
    EXPECT_TRUE(rig.find("QuitPop").activeSelf());
    rig.back();
    rig.advance(kClip);
    EXPECT_FALSE(rig.find("QuitPop").activeSelf());
    EXPECT_FALSE(settings.activeSelf()) << "closing the quit panel does not bring it back";
}

TEST(BackKey, ClosesThePortraitSettingsInPortrait) {
    ScreensRig rig;
    // Only the record is turned, without the orientation's own operations, and the portrait panel
    // must still be the one that closes.
    rig.gm.gameTempValueSave.orientation = 1;
    rig.popups.SettingPortraitOn();
    rig.advance(kClip);
    rig.back();
    rig.advance(kClip);
    EXPECT_FALSE(rig.find("SettingsPopPortrait").activeSelf());
    EXPECT_TRUE(rig.find("QuitPop").activeSelf());
}

TEST(QuitPanel, YesEndsTheApplication) {
    ScreensRig rig;
    rig.back();
    rig.advance(kClip);
    ASSERT_TRUE(rig.press("QuitYesButton"));
    // The request is recorded by the test device, so the test itself runs on.
    EXPECT_TRUE(rig.device.quitRequested());
}

class DrawCardHint : public ::testing::Test {
  protected:
    // The rig member is fully built before this body runs, so the stock card can be placed in it.
    // Its world position is the one the hint must take.
    DrawCardHint() { rig.putStockCard({3.0f, -2.0f}); }
    engine::SceneObject& hint() { return *rig.popups.hintDrawCard; }
    ScreensRig rig;
};

TEST_F(DrawCardHint, AppearsOverTheStockSlidesDownAndGoesAfterASecond) {
    rig.popups.hintDrawCardDisplay();
    EXPECT_TRUE(hint().activeSelf());
    EXPECT_NEAR(hint().worldPosition().x, 3.0f, 1e-4);
    EXPECT_NEAR(hint().worldPosition().y, -2.0f, 1e-4);
    // Read before any time passes, because the slide of 70 is measured in local units from
    // wherever the hint was placed.
    const float placedY = hint().localPosition().y;
    rig.advance(0.6);
    EXPECT_NEAR(hint().localPosition().y, placedY - 70, 1e-3);
    // Together 1.1 s, just past the second after which the hint hides.
    rig.advance(0.5);
    EXPECT_FALSE(hint().activeSelf());
}

TEST_F(DrawCardHint, ASecondRequestWithinASecondRestartsTheFullSecond) {
    rig.popups.hintDrawCardDisplay();
    rig.advance(0.7);
    rig.popups.hintDrawCardDisplay();
    rig.advance(0.7);
    // Now 1.4 s after the first request but only 0.7 s after the second. A hide left over from the
    // first would have fired at 1 s.
    EXPECT_TRUE(hint().activeSelf()) << "the first display's hide must not happen";
    EXPECT_NEAR(hint().worldPosition().x, 3.0f, 1e-4);
    // Brings the second display to 1.1 s, so its own hide has happened.
    rig.advance(0.4);
    EXPECT_FALSE(hint().activeSelf());
}

TEST_F(DrawCardHint, WithAnEmptyStockStaysWhereItWasLastPut) {
    rig.popups.hintDrawCardDisplay();
    rig.advance(1.2);
    const float x = hint().worldPosition().x;
    // Works on a copy of the deal's lists and hands the whole set back through restore(), leaving
    // every list but the stock as it was.
    DealState::Lists lists = rig.gm.deal.lists();
    lists.SideCardList.clear();
    rig.gm.deal.restore(std::move(lists));
    rig.popups.hintDrawCardDisplay();
    EXPECT_TRUE(hint().activeSelf());
    // Only x is compared, since the first display's slide has already moved the hint vertically.
    EXPECT_FLOAT_EQ(hint().worldPosition().x, x);
}

}  // namespace
