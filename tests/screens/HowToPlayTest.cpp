// The how-to-play panel: its arrows turn three pages and stop at the ends, every opening
// starts on the first page, and its close buttons return to the table after the
// first-time help and to the settings panel otherwise.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/GameValues.h"
#include "screens/HowToPlayScript.h"
#include "screens/ScreensRig.h"

namespace {

constexpr double kClip = 0.4;

class HowToPlay : public ::testing::Test {
  protected:
    void SetUp() override { gameManagerScript::isHowToPlayFtue = false; }
    void TearDown() override { gameManagerScript::isHowToPlayFtue = false; }

    void open() {
        rig.popups.HowToPlayPanelOn();
        rig.advance(kClip);
    }

    // Everything the player sees of page `page`: its picture and dots, its text block
    // alone, and the arrows dimmed and inert exactly where they would lead off the pages.
    void expectPage(int page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const HowToPlayScript& script = *rig.panels.howToPlay;
        EXPECT_EQ(rig.find("HowToPlayPop/HelpImage").image()->picture(),
                  script.HowToPlayImages.at(page));
        EXPECT_EQ(rig.find("HowToPlayPop/DotImage").image()->picture(), script.DotImages.at(page));
        for (int p = 0; p < HowToPlayScript::kPages; ++p)
            EXPECT_EQ(script.HelpText.at(p)->activeSelf(), p == page) << "text block " << p;
        const struct {
            const char* button;
            const char* image;
            bool usable;
        } arrows[] = {{"LeftArrowButton", "LeftArrowImage", page > 0},
                      {"RightArrowButton", "RightArrowImage", page < HowToPlayScript::kPages - 1}};
        for (const auto& arrow : arrows) {
            EXPECT_EQ(rig.find(arrow.button).button()->interactable(), arrow.usable)
                << arrow.button;
            const engine::Color tint = rig.find(arrow.image).image()->color();
            EXPECT_EQ(tint, (engine::Color{1, 1, 1, arrow.usable ? 1.0f : 150.0f / 255.0f}))
                << arrow.image;
        }
    }

    ScreensRig rig;
};

TEST_F(HowToPlay, ArrowsTurnThePagesAndStopAtBothEnds) {
    open();
    expectPage(0);
    struct Step {
        const char* press;
        bool taken;  // false: the arrow is inert and the press goes nowhere
        int page;
    };
    const std::vector<Step> steps{
        {"LeftArrowButton", false, 0}, {"RightArrowButton", true, 1},
        {"RightArrowButton", true, 2}, {"RightArrowButton", false, 2},
        {"LeftArrowButton", true, 1},  {"LeftArrowButton", true, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.press);
        EXPECT_EQ(rig.press(step.press), step.taken);
        expectPage(step.page);
    }
}

TEST_F(HowToPlay, HandlersRunInCodeStillKeepThePageInRange) {
    open();
    for (int i = 0; i < 5; ++i) rig.find("RightArrowButton").button()->click();
    expectPage(2);
    for (int i = 0; i < 5; ++i) rig.find("LeftArrowButton").button()->click();
    expectPage(0);
}

TEST_F(HowToPlay, EveryOpeningStartsOnTheFirstPage) {
    open();
    rig.press("RightArrowButton");
    rig.press("RightArrowButton");
    expectPage(2);
    rig.popups.HowToPlayPanelOff();
    rig.advance(kClip);
    ASSERT_FALSE(rig.find("HowToPlayPop").activeSelf());
    open();
    expectPage(0);
}

struct ScreenCase {
    int width, height;
    bool portrait;
};

class HowToPlayFit : public HowToPlay, public ::testing::WithParamInterface<ScreenCase> {};

// Whatever the screen, the panel lies between the bars and across the screen, and every
// part of it inside its frame.
TEST_P(HowToPlayFit, FitsTheScreenWithEveryPartInsideTheFrame) {
    const ScreenCase& c = GetParam();
    rig.device.setScreenSize(c.width, c.height);
    rig.gm.gameTempValueSave.orientation = c.portrait ? 1 : 0;
    c.portrait ? rig.orientation.portraitOperations() : rig.orientation.landscpeOperations();
    open();
    const engine::Vec2 canvas = rig.canvases.popups->size();
    const engine::Vec2 frame = rig.find("HowToPlayPop/Frame").size();
    // As shown: a panel laid out wider than a narrow screen is fitted into it.
    const float shown = rig.find("HowToPlayPop").localScale().x;
    constexpr float kBars = 120 + 150;
    EXPECT_LE(frame.x * shown, canvas.x);
    EXPECT_LE(frame.y * shown, canvas.y - kBars);
    const char* parts[] = {"HelpImage",
                           "DotImage",
                           "LeftArrowButton",
                           "LeftArrowImage",
                           "RightArrowButton",
                           "RightArrowImage",
                           "HowToPlayClose",
                           "HelpText0/Heading",
                           "HelpText0/Body",
                           "HelpText2/Body",
                           "Title"};
    for (const char* part : parts) {
        const engine::SceneObject& object = rig.find((std::string("HowToPlayPop/") + part).c_str());
        const engine::Vec2 at = object.localPosition(), half = object.size() * 0.5f;
        EXPECT_LE(std::abs(at.x) + half.x, frame.x / 2) << part;
        EXPECT_LE(std::abs(at.y) + half.y, frame.y / 2) << part;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HowToPlayFit,
    ::testing::Values(ScreenCase{1920, 1080, false}, ScreenCase{1440, 1080, false},
                      ScreenCase{1080, 1920, true}, ScreenCase{1080, 2520, true}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

struct CloseCase {
    const char* how;
    bool firstTime;
};

class HowToPlayClose : public HowToPlay, public ::testing::WithParamInterface<CloseCase> {
  protected:
    // A press the way the player makes it: on the cross, or on the dimmed table beside
    // the panel (screen pixels, origin bottom-left, on the 1920x1080 test screen).
    bool close(const std::string& how) {
        if (how == "outside") return rig.pressAt({100, 540});
        return rig.press(how.c_str());
    }
};

TEST_P(HowToPlayClose, ReturnsToTheTableAfterTheFirstTimeHelpAndToSettingsOtherwise) {
    const CloseCase& c = GetParam();
    engine::SceneObject& settings = rig.find("SettingsPopLandscape");
    if (c.firstTime) {
        // As the first-time help opens it: over the table.
        gameManagerScript::isHowToPlayFtue = true;
        open();
    } else {
        rig.popups.SettingLandScapeOn();
        rig.advance(kClip);
        rig.popups.HowToPlayFN();
        rig.advance(kClip);
        ASSERT_FALSE(settings.activeSelf());
    }
    ASSERT_TRUE(rig.find("HowToPlayPop").activeSelf());
    // A press on the panel itself is not one outside it.
    EXPECT_FALSE(rig.pressAt({960, 540}));
    ASSERT_TRUE(rig.find("HowToPlayPop").activeSelf());

    EXPECT_TRUE(close(c.how));
    rig.advance(kClip);
    EXPECT_FALSE(rig.find("HowToPlayPop").activeSelf());
    EXPECT_EQ(settings.activeSelf(), !c.firstTime);
    EXPECT_FALSE(gameManagerScript::isHowToPlayFtue);
}

INSTANTIATE_TEST_SUITE_P(
    ByTouch, HowToPlayClose,
    ::testing::Values(CloseCase{"HowToPlayClose", true}, CloseCase{"HowToPlayClose", false},
                      CloseCase{"outside", true}, CloseCase{"outside", false}),
    [](const auto& info) {
        return std::string(info.param.how == std::string("outside") ? "Outside" : "Cross") +
               (info.param.firstTime ? "FirstTime" : "FromSettings");
    });

}  // namespace
