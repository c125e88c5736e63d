// The bottom bar's buttons and slide, and the canvases' match weights in both
// orientations.

#include <gtest/gtest.h>

#include "records/GameValues.h"
#include "screens/ScreensRig.h"

namespace {

// Simulated seconds that outlast the bar's slide and the panels' clips, so that after advancing by
// it a clip's end event has run. Shorten it only if every clip it waits for still ends in time.
constexpr double kClip = 0.4;

// Takes the scene object and follows it to its canvas component, so the object passed must carry
// one.
float weight(engine::SceneObject* canvas) {
    return canvas->canvas()->matchWeight();
}

struct LayoutWeight {
    int layout;
    float portrait;
};

// Each case builds its own rig, so no weight set for one layout can leak into the next.
class PortraitWeights : public ::testing::TestWithParam<LayoutWeight> {};

TEST_P(PortraitWeights, FitEachLayoutAndComeBackToOneInLandscape) {
    ScreensRig rig;
    const auto [layout, expected] = GetParam();
    GameValues& record = rig.gm.gameTempValueSave;
    // portraitOperations() takes no arguments, so the layout whose weight it should apply has to
    // be in the record before the call.
    record.layout = layout;
    record.orientation = 1;
    rig.orientation.portraitOperations();
    EXPECT_FLOAT_EQ(weight(rig.canvases.playArea), expected);
    EXPECT_FLOAT_EQ(weight(rig.canvases.hudDown), 0.5f);
    EXPECT_FLOAT_EQ(weight(rig.canvases.popups), 0.5f);
    EXPECT_FLOAT_EQ(weight(rig.canvases.background), 0.0f);

    // The second route to the same weight: here layout and orientation come as arguments instead
    // of from the record. For layout 0 both routes must end at 0.12.
    rig.canvases.references->canvasAdjust(layout, 1);
    EXPECT_FLOAT_EQ(weight(rig.canvases.playArea), expected) << "a new deal in portrait";

    // In landscape the layout no longer matters and the play area returns to 1. The background is
    // left out because its landscape weight depends on the screen's shape, which BackgroundFit
    // covers.
    record.orientation = 0;
    rig.orientation.landscpeOperations();
    EXPECT_FLOAT_EQ(weight(rig.canvases.playArea), 1.0f);
    EXPECT_FLOAT_EQ(weight(rig.canvases.hudDown), 1.0f);
    EXPECT_FLOAT_EQ(weight(rig.canvases.popups), 1.0f);
}

// Layouts 0 to 5 are the real ones. The values 6 and -1 lie just outside that range and both
// expect 0.1, so an out-of-range layout still gets a definite weight.
INSTANTIATE_TEST_SUITE_P(Layouts, PortraitWeights,
                         ::testing::Values(LayoutWeight{0, 0.12f}, LayoutWeight{1, 0.2f},
                                           LayoutWeight{2, 0.19f}, LayoutWeight{3, 0.125f},
                                           LayoutWeight{4, 0.19f}, LayoutWeight{5, 0.21f},
                                           LayoutWeight{6, 0.1f}, LayoutWeight{-1, 0.1f}));

TEST(Orientation, SwapsTheVariantsAndKeepsTheBarTexts) {
    ScreensRig rig;
    // Both texts are set while the landscape bar is the one showing. The portrait checks below
    // therefore hold only if the text also reaches the variant that was hidden at the time.
    rig.hud.top->SetTimerText("3:07");
    rig.hud.top->SetScoreText("950");
    rig.gm.gameTempValueSave.orientation = 1;
    rig.orientation.detectOrientation(1);
    EXPECT_TRUE(rig.hud.top->TopHudPortrait->activeSelf());
    EXPECT_FALSE(rig.hud.top->TopHudLandscape->activeSelf());
    EXPECT_TRUE(rig.canvases.BackgroundPortrait->activeSelf());
    EXPECT_FALSE(rig.canvases.BackgroundLandscape->activeSelf());
    EXPECT_EQ(rig.gm.CardAdjusterTransform->localPosition().y, -500);
    EXPECT_EQ(rig.popups.hintDrawCard->text()->fontSize(), 46);
    EXPECT_EQ(rig.hud.top->TimerPortraitText->text()->text(), "3:07");
    EXPECT_EQ(rig.hud.top->ScorePortraitText->text()->text(), "950");
    // Stops the test before back() is called on an empty list, which would be undefined behaviour.
    // A true entry is a request for portrait, a false one for landscape.
    ASSERT_FALSE(rig.device.orientationRequests().empty());
    EXPECT_TRUE(rig.device.orientationRequests().back());

    rig.gm.gameTempValueSave.orientation = 0;
    rig.orientation.landscpeOperations();
    EXPECT_FALSE(rig.hud.top->TopHudPortrait->activeSelf());
    EXPECT_TRUE(rig.hud.top->TopHudLandscape->activeSelf());
    EXPECT_TRUE(rig.canvases.BackgroundLandscape->activeSelf());
    EXPECT_EQ(rig.gm.CardAdjusterTransform->localPosition().y, 0);
    EXPECT_EQ(rig.popups.hintDrawCard->text()->fontSize(), 50);
    EXPECT_FALSE(rig.device.orientationRequests().back());
}

TEST(Orientation, ALandscapeStartChangesNothing) {
    ScreensRig rig;
    rig.orientation.detectOrientation(0);
    EXPECT_TRUE(rig.device.orientationRequests().empty());
    EXPECT_TRUE(rig.hud.top->TopHudLandscape->activeSelf());
    // Nothing has set this canvas's weight since the scene was built, so it is compared with the
    // scene's own constant.
    EXPECT_FLOAT_EQ(weight(rig.canvases.hudDown), scene::kBarWeight);
}

// A weight of 0 fits the width and 1 the height. The logged text must match to the last digit, as
// in 1920 / 1080 giving 1.7777778.
struct ScreenCase {
    int width, height;
    float weight;
    const char* logged;
};

class BackgroundFit : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(BackgroundFit, FitsTheHeightOnlyBelowSeventeenTenths) {
    ScreensRig rig;
    const ScreenCase& c = GetParam();
    rig.device.setScreenSize(c.width, c.height);
    // Empties the log of whatever came before, so that the count of one line below belongs to
    // Init(0) alone.
    rig.engine.log.take();
    rig.canvases.bgInteraction->Init(0);
    EXPECT_FLOAT_EQ(weight(rig.canvases.background), c.weight);
    const auto lines = rig.engine.log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, c.logged);

    // The screen is still the case's own: 1440x1080, which fitted the height a moment ago, must
    // now go back to 0.
    rig.canvases.bgInteraction->Init(1);
    EXPECT_FLOAT_EQ(weight(rig.canvases.background), 0.0f) << "portrait fits the width";
}

// The last two cases sit around the limit: 1700 / 1000 is exactly 1.7 and still fits the width,
// while 1.6 fits the height.
INSTANTIATE_TEST_SUITE_P(Screens, BackgroundFit,
                         ::testing::Values(ScreenCase{1920, 1080, 0, "screenSize : 1.7777778"},
                                           ScreenCase{1440, 1080, 1, "screenSize : 1.3333334"},
                                           ScreenCase{1700, 1000, 0, "screenSize : 1.7"},
                                           ScreenCase{1600, 1000, 1, "screenSize : 1.6"}));

TEST(BottomBar, SlidesDownAndUpAndATapMidSlideRepeatsTheSameSlide) {
    ScreensRig rig;
    engine::SceneObject& bar = *rig.hud.bottomBar;
    engine::Animator& slide = *bar.animator();
    ASSERT_TRUE(rig.press("LandscapeBGButton"));
    rig.advance(0.1);
    EXPECT_EQ(slide.currentClip(), "HudDownSlide");
    // This tap lands 0.1 s into the slide. Had it reversed the direction, the bar would end at 0
    // and not at the full slide distance below.
    ASSERT_TRUE(rig.press("LandscapeBGButton"));
    rig.advance(kClip);
    EXPECT_FALSE(slide.enabled) << "the clip's end stops the animator";
    EXPECT_FLOAT_EQ(bar.localPosition().y, -scene::kBarSlideDistance);

    // The downward slide has now finished, so the same toggle picks the upward one.
    rig.hud.down->ToggleHudDownFN();
    rig.advance(kClip);
    EXPECT_EQ(slide.currentClip(), "HudUpSlide");
    EXPECT_FLOAT_EQ(bar.localPosition().y, 0);
}

// A panel covers the bar from taps; the bar's own handlers still replace whatever panel is up
// when they are called.
TEST(BottomBar, SettingsClosesTheQuitPanelAndTheBadge) {
    ScreensRig rig;
    rig.back();
    rig.advance(kClip);
    ASSERT_TRUE(rig.find("QuitPop").activeSelf());
    EXPECT_FALSE(rig.press("SettingsButton")) << "the quit panel covers the bar";
    // click() runs the handler directly, without the hit test that made press() return false.
    rig.hud.down->SettingsButton->button()->click();
    rig.advance(kClip);
    EXPECT_FALSE(rig.find("QuitPop").activeSelf());
    EXPECT_TRUE(rig.find("SettingsPopLandscape").activeSelf());
    EXPECT_FALSE(rig.hud.down->SettingsNotification->activeSelf());
}

TEST(BottomBar, NewGameHidesTheSettingsAtOnceAndOpensThePopup) {
    ScreensRig rig;
    rig.popups.SettingLandScapeOn();
    rig.advance(kClip);
    EXPECT_FALSE(rig.press("NewGameButton")) << "the settings panel covers the bar";
    rig.hud.down->NewGameButton->button()->click();
    engine::SceneObject& settings = rig.find("SettingsPopLandscape");
    // Checked before any time passes: the settings panel skips its closing clip, and its animator
    // must be left enabled or its next opening would not play.
    EXPECT_FALSE(settings.activeSelf());
    EXPECT_TRUE(settings.animator()->enabled);
    EXPECT_TRUE(rig.find("NewGamePop").activeSelf());
    EXPECT_FALSE(rig.find("NewGamePop/ReplayButton").button()->interactable())
        << "nothing dealt yet, nothing to replay";
    EXPECT_FALSE(rig.canvases.hudDown->canvas()->inputEnabled);

    rig.advance(kClip);
    ASSERT_TRUE(rig.press("NewGamePop/closeButton"));
    rig.advance(kClip);
    EXPECT_FALSE(rig.find("NewGamePop").activeSelf());
    EXPECT_TRUE(rig.canvases.hudDown->canvas()->inputEnabled) << "back at the popup's end";
}

TEST(BottomBar, NewGameStopsTheAttentionPulseAndWakesHintAndUndo) {
    ScreensRig rig;
    // A non-empty replay list stands for an earlier deal and makes Replay usable; the zeros are
    // never dealt here.
    rig.gm.ReplayList.assign(52, 0);
    downHudReference& bar = *rig.hud.down;
    bar.NewGameButton->animator()->enabled = true;
    bar.HintButton->button()->setEnabled(false);
    bar.UndoButton->button()->setEnabled(false);
    // Lets the pulse move the button's scale away from 1, so that the check for exactly 1 below
    // shows a reset.
    rig.advance(0.3);
    ASSERT_TRUE(rig.press("NewGameButton"));
    EXPECT_FALSE(bar.NewGameButton->animator()->enabled);
    EXPECT_FLOAT_EQ(bar.NewGameButton->localScale().x, 1.0f);
    EXPECT_TRUE(bar.HintButton->button()->enabled());
    EXPECT_TRUE(bar.UndoButton->button()->enabled());
    EXPECT_TRUE(rig.find("NewGamePop/ReplayButton").button()->interactable());
}

}  // namespace
