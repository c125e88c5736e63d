// The layout picker: its six switches and tick marks follow the record's `layoutsArray`,
// one layout always stays on, and the choice outlives a restart and is what new deals
// draw from once the picker is left through its own ways out.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "screens/orientationDetector.h"
#include "screens/popUpsHandler.h"
#include "support/GameHarness.h"

namespace {

constexpr double kClip = 0.4;
const char* const kNames[] = {"Tripeaks", "Flowers",   "Pyramid",
                              "Airplane", "Twinpeaks", "Gridlock"};

// A returning player, so that no New Game popup lies over the picker.
class LayoutPicker : public ::testing::Test {
  protected:
    LayoutPicker() {
        game.returningPlayer();
        game.waitForSplash();
    }
    void openPicker() {
        game.gm().popUpsHandlerScript->LayoutButton();
        game.advance(kClip);
        ASSERT_TRUE(game.active("LayoutsPop"));
    }
    void flip(int layout) {
        ASSERT_TRUE(game.press(std::string(kNames[layout]) + "Button")) << kNames[layout];
    }
    const std::vector<int>& record() const { return game.gm().gameTempValueSave.layoutsArray; }
    // What the tick marks show, in the record's form.
    std::vector<int> ticks() const {
        std::vector<int> shown;
        for (int k = 0; k < 6; ++k)
            shown.push_back(game.active(std::string(kNames[k]) + "Button/CheckBox/Tick") ? k : 9);
        return shown;
    }

    GameHarness game;
};

TEST_F(LayoutPicker, TheLastLayoutOnStaysOnAndTheTicksFollowEveryPress) {
    openPicker();
    EXPECT_EQ(ticks(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (int k : {0, 1, 2, 3, 4}) flip(k);
    EXPECT_EQ(record(), (std::vector<int>{9, 9, 9, 9, 9, 5}));
    flip(5);
    EXPECT_EQ(record(), (std::vector<int>{9, 9, 9, 9, 9, 5})) << "the only layout on stays on";
    EXPECT_EQ(ticks(), record());
    flip(2);
    flip(5);
    EXPECT_EQ(record(), (std::vector<int>{9, 9, 2, 9, 9, 9})) << "another one on frees it";
    EXPECT_EQ(ticks(), record());
    flip(2);
    EXPECT_EQ(record(), (std::vector<int>{9, 9, 2, 9, 9, 9}));
}

TEST_F(LayoutPicker, SwitchingALayoutOffAndOnAgainLeavesTheRecordAsItWas) {
    openPicker();
    flip(3);
    flip(3);
    EXPECT_EQ(record(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ticks(), record());
}

// The choice is in the record at once; the picker's own ways out also hand it to the next
// deals (that the back key does not is a test of the panel controller's).
struct WayOut {
    const char* name;
    bool (*press)(GameDriver&);
};

class LayoutPickerWayOut : public LayoutPicker, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LayoutPickerWayOut, ClosesThePickerAndAppliesTheChoice) {
    openPicker();
    flip(0);
    flip(4);
    EXPECT_EQ(game.gm().layoutList, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "not yet applied";
    ASSERT_TRUE(GetParam().press(game));
    game.advance(kClip);
    EXPECT_FALSE(game.active("LayoutsPop"));
    EXPECT_EQ(game.gm().layoutList, (std::vector<int>{1, 2, 3, 5}));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LayoutPickerWayOut,
    ::testing::Values(WayOut{"Done", [](GameDriver& g) { return g.press("LayoutDoneButton"); }},
                      WayOut{"Cross", [](GameDriver& g) { return g.press("LayoutCloseButton"); }},
                      // A tap near the top-left corner of the screen, beside the panel.
                      WayOut{"Beside",
                             [](GameDriver& g) {
                                 const engine::Scene& screen = g.app().engine().scene;
                                 return g.app().engine().press(
                                     {8.0f, static_cast<float>(screen.screenHeight() - 8)});
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutPicker, TheListScrollsOnlyWhileThePickerIsFullyOpen) {
    engine::ScrollView& list = *game.object("LayoutScrollRect").scrollView();
    game.gm().popUpsHandlerScript->LayoutButton();
    game.advance(game.kFrameStep);
    EXPECT_FALSE(list.enabled) << "still opening";
    game.advance(kClip);
    EXPECT_TRUE(list.enabled);
    game.press("LayoutDoneButton");
    game.advance(kClip);
    EXPECT_FALSE(list.enabled);
}

TEST_F(LayoutPicker, TheChoiceSurvivesARestartAndNewDealsDrawOnlyFromIt) {
    openPicker();
    for (int k : {0, 1, 4}) flip(k);
    game.press("LayoutDoneButton");
    game.advance(kClip);
    game.app().engine().setFocus(false);  // the next save writes the record

    game.restart();
    game.waitForSplash();
    EXPECT_EQ(record(), (std::vector<int>{9, 9, 2, 3, 9, 5}));
    EXPECT_EQ(game.gm().layoutList, (std::vector<int>{2, 3, 5}));
    openPicker();
    EXPECT_EQ(ticks(), record()) << "the ticks are drawn from the saved record";
    game.press("LayoutDoneButton");
    game.advance(kClip);

    std::set<int> dealt;
    for (int deal = 0; deal < 24; ++deal) {
        game.dealNew();
        dealt.insert(game.gm().gameTempValueSave.layout);
    }
    EXPECT_EQ(dealt, (std::set<int>{2, 3, 5}));
}

}  // namespace

namespace {

// On a 360x640 phone every switch is a finger's size (48 px held upright, 44 px sideways, where
// the six stand in two columns), and the whole list lies inside the panel and on the screen.
TEST_F(LayoutPicker, OnAPortraitPhoneEverySwitchIsAFingersSize) {
    struct Case {
        int orientation;
        float minRowHeight;
    };
    for (const Case c : {Case{1, 48}, Case{0, 44}}) {
        SCOPED_TRACE(c.orientation == 1 ? "portrait" : "landscape");
        gameManagerScript& gm = game.gm();
        game.app().localDevice()->setScreenSize(c.orientation == 1 ? 360 : 640,
                                                c.orientation == 1 ? 640 : 360);
        gm.gameTempValueSave.orientation = c.orientation;
        c.orientation == 1 ? gm.orientationScript->portraitOperations()
                           : gm.orientationScript->landscpeOperations();
        game.advance(0.1);
        openPicker();
        const engine::Scene& scene = game.app().engine().scene;
        auto rect = [&](const engine::SceneObject& o) {
            const engine::Vec2 a = scene.worldToScreen(o.localToWorld(o.size() * -0.5f));
            const engine::Vec2 b = scene.worldToScreen(o.localToWorld(o.size() * 0.5f));
            return std::array<float, 4>{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                        std::max(a.y, b.y)};
        };
        const auto panel = rect(*gm.popUpsHandlerScript->LayoutsPop);
        for (const char* name : kNames) {
            const auto row = rect(game.object(std::string(name) + "Button"));
            EXPECT_GE(row[3] - row[1], c.minRowHeight) << name;
            EXPECT_TRUE(row[0] >= panel[0] && row[2] <= panel[2] && row[1] >= panel[1] &&
                        row[3] <= panel[3])
                << name;
            EXPECT_TRUE(row[0] >= 0 && row[2] <= 640 && row[1] >= 0 && row[3] <= 640) << name;
        }
        gm.popUpsHandlerScript->LayoutButton();
        game.advance(kClip);
    }
}

}  // namespace
