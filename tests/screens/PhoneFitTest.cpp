// Every screen measured as a phone player's thumb and eye meet it, on phones held upright
// and sideways and on larger screens: each control a finger can reach is large enough, lies
// inside the screen and shares no part of its press area with another; no text is too small
// to read; the clock and the score read at a glance. Sizes follow the screen's short side
// (the phones' density-independent pixels: 360 px across is one point a pixel).
//
// Each case prints the smallest control and the smallest text it met at its smallest screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "aids/hintScript.h"
#include "celebrations/EndAnimationManager.h"
#include "celebrations/IEndAnimation.h"
#include "controller/gameManagerScript.h"
#include "frontend/headless/ScreenRects.h"
#include "game/DesignedDeals.h"
#include "platform/Engine.h"
#include "platform/LocalDevice.h"
#include "platform/Text.h"
#include "records/DealHistory.h"
#include "records/GameValues.h"
#include "scene/GameApp.h"
#include "scene/GameScene.h"
#include "scene/LeaderboardPanel.h"
#include "screens/ScreenRectChecks.h"
#include "screens/orientationDetector.h"
#include "screens/popUpsHandler.h"
#include "support/GameHarness.h"

namespace {

using headless::ScreenRect;
using headless::ScreenRects;
using headless::ScreenText;
using namespace screen_checks;

struct Size {
    int width, height;
};

// The smallest phone first: the report is read there.
constexpr Size kPortrait[] = {{360, 640}, {1080, 1920}, {720, 1680}};
constexpr Size kLandscape[] = {{640, 360}, {1280, 720}, {2520, 1080}};

// At 360 px across the short side: the platforms' smallest targets and texts.
constexpr float kTargetPortrait = 48, kTargetLandscape = 44;
constexpr float kSmallestText = 12;
constexpr float kClockText = 20;

struct Screen {
    std::string name;
    std::function<void(GameHarness&)> open;
    double settle = 1;  // seconds after opening before it is measured
};

popUpsHandler& popups(GameHarness& h) {
    return *h.gm().popUpsHandlerScript;
}

// A panel the player reaches from the settings panel, by its button there.
void fromSettings(GameHarness& h, void (popUpsHandler::*button)()) {
    popups(h).settingsPanelOn();
    h.advance(1);
    (popups(h).*button)();
}

void press(GameHarness& h, const std::string& name) {
    ASSERT_TRUE(h.press(name)) << name;
    h.advance(1);
}

// Shows a screen of the services (an advert, the leaderboard, the update prompt) as it lies.
void show(GameHarness& h, const char* root) {
    for (engine::SceneObject* o = &h.object(root); o; o = o->parent()) o->setActive(true);
}

// The leaderboard as a full board shows it: seven top rows and the player's own below them.
void fullBoard(GameHarness& h) {
    scene::LeaderboardPanel& panel = *h.app().scene().services().leaderboard;
    panel.load = {};  // these rows, not the local services' answer
    panel.open();
    engine::BoardRows board;
    for (int rank = 1; rank <= 7; ++rank)
        board.rows.push_back(
            {"Wolfgang-Amadeus " + std::to_string(rank), 9999 - rank, false, rank});
    board.rows.push_back({"You", 3, true, 12345});
    panel.show(engine::Board::wins, board);
}

void celebrate(GameHarness& h, int index) {
    EndAnimationManager& manager = *h.app().scene().celebrations().manager;
    manager.EndAnimationObjs.at(index)->setActive(true);
    manager.EndAnimations.at(index)->StartAnimation([] {});
}

std::string themePanel(GameHarness& h) {
    return h.gm().gameTempValueSave.orientation != 0 ? "ThemesPanelPortrait"
                                                     : "ThemesPanelLandscape";
}

void themeTab(GameHarness& h, const std::string& tab) {
    fromSettings(h, &popUpsHandler::ThemeButton);
    h.advance(1);
    press(h, themePanel(h) + "/" + tab);
}

std::vector<Screen> everyScreen() {
    std::vector<Screen> screens = {
        {"Table", [](GameHarness&) {}},
        {"Settings", [](GameHarness& h) { popups(h).settingsPanelOn(); }},
        {"Themes", [](GameHarness& h) { fromSettings(h, &popUpsHandler::ThemeButton); }},
        {"ThemeBacks", [](GameHarness& h) { themeTab(h, "CardBackButton"); }},
        {"ThemeTables", [](GameHarness& h) { themeTab(h, "BackgroundButton"); }},
        {"ThemePreview",
         [](GameHarness& h) {
             fromSettings(h, &popUpsHandler::ThemeButton);
             h.advance(1);
             press(h, themePanel(h) + "/PreviewButton");
         }},
        {"Statistics", [](GameHarness& h) { fromSettings(h, &popUpsHandler::StatisticsButton); }},
        // With a finished deal, its charts in place of the lines that say there is none.
        {"StatisticsCharts",
         [](GameHarness& h) {
             h.dealOrder(hopelessDeal());
             while (!h.gm().SideCardList.empty()) {
                 ASSERT_TRUE(h.clickCard(h.gm().SideCardList.back()));
                 h.advance(0.6);
             }
             h.advance(2);
             ASSERT_EQ(h.gm().dealHistory()->deals().size(), 1u);
             press(h, "YouLoseCloseButton");
             fromSettings(h, &popUpsHandler::StatisticsButton);
         }},
        {"Layouts", [](GameHarness& h) { fromSettings(h, &popUpsHandler::LayoutButton); }},
        {"HowToPlay", [](GameHarness& h) { popups(h).HowToPlayPanelOn(); }},
        {"Quit", [](GameHarness& h) { popups(h).QuitPanelOn(); }},
        {"NewGame", [](GameHarness& h) { press(h, "NewGameButton"); }},
        {"DealNumber",
         [](GameHarness& h) {
             press(h, "NewGameButton");
             press(h, "DealNumberButton");
         }},
        {"Win",
         [](GameHarness& h) {
             popups(h).YouWin("03:25", "12", "0", "41", "2150", "Tripeaks");
             popups(h).YouwinPopPanelOn();
         }},
        {"Lose", [](GameHarness& h) { popups(h).YouLoosePopOn(); }},
        {"LoseOnALine",
         [](GameHarness& h) {
             popups(h).YouLoosePopOn();
             popups(h).showWinningLine(24);
         }},
        {"HintInWords",
         [](GameHarness& h) {
             engine::SceneObject& notice = h.object("hintNotice");
             notice.text()->setText(hintScript::noWinText(12));
             notice.setActive(true);
         }},
        {"RateUs",
         [](GameHarness& h) {
             engine::SceneObject& prompt = h.object("RateUsPop");
             prompt.setActive(true);
             prompt.animator()->enabled = false;
         }},
        {"Leaderboard", [](GameHarness& h) { show(h, "LeaderboardPanel"); }},
        {"LeaderboardRows", fullBoard},
        {"UpdatePrompt", [](GameHarness& h) { show(h, "UpdatePrompt"); }},
        {"HouseAdvert", [](GameHarness& h) { show(h, "HouseAdvert"); }},
    };
    // Each celebration early, halfway and near its end.
    const char* figures[] = {"Castle", "Crown", "Shield", "Smiley", "Star", "Sword"};
    const std::pair<const char*, double> moments[] = {{"Early", 1}, {"Middle", 3.5}, {"Late", 6.5}};
    for (int index = 0; index < 6; ++index) {
        for (const auto& [moment, at] : moments) {
            screens.push_back({std::string(figures[index]) + moment,
                               [index](GameHarness& h) { celebrate(h, index); }, at});
        }
    }
    return screens;
}

struct Case {
    Screen screen;
    bool portrait;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << (c.portrait ? "portrait " : "landscape ") << c.screen.name;
}

bool isClock(const ScreenText& text) {
    for (const char* name :
         {"TimerLandscapeText", "ScoreLandscapeText", "TimerPortraitText", "ScorePortraitText"}) {
        if (text.rect.name.ends_with(std::string("/") + name)) return true;
    }
    return false;
}

class PhoneFit : public ::testing::TestWithParam<Case> {
  protected:
    PhoneFit() {
        gameManagerScript& gm = h.gm();
        gm.gameTempValueSave.orientation = GetParam().portrait ? 1 : 0;
        GetParam().portrait ? gm.orientationScript->portraitOperations()
                            : gm.orientationScript->landscpeOperations();
        h.dealLayout(0);
        h.advance(3);  // past the layout's name
    }

    // One screen at one size: every reachable control and every text.
    void measure(Size size, bool report) {
        h.app().localDevice()->setScreenSize(size.width, size.height);
        h.advance(0.1);
        std::ostringstream at;
        at << GetParam().screen.name << " at " << size.width << "x" << size.height;
        const std::string where = at.str();
        const float scale = static_cast<float>(std::min(size.width, size.height)) / 360;
        const float target = (GetParam().portrait ? kTargetPortrait : kTargetLandscape) * scale;

        const ScreenRects rects = ScreenRects::of(h.app().engine(), h.gm());
        const std::vector<ScreenRect>& controls = rects.buttons;
        float smallestControl = 1e9f, smallestText = 1e9f;
        std::string smallestControlName, smallestTextName;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const ScreenRect& r = controls[i];
            EXPECT_TRUE(inside(r, rects.area)) << where << ": off the screen: " << describe(r);
            EXPECT_GE(std::min(width(r), height(r)) + kSlack, target)
                << where << ": too small for a finger: " << describe(r);
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(overlaps(r, controls[j]))
                    << where << ": " << describe(r) << " overlaps " << describe(controls[j]);
            }
            const float side = std::min(width(r), height(r));
            if (side < smallestControl) {
                smallestControl = side;
                smallestControlName = r.name;
            }
        }
        for (const ScreenText& text : rects.texts) {
            const float least = (isClock(text) ? kClockText : kSmallestText) * scale;
            EXPECT_GE(text.pixelHeight + kSlack, least)
                << where << ": text too small: " << text.rect.name << " \"" << text.text << "\" "
                << text.pixelHeight << " px";
            if (text.pixelHeight < smallestText) {
                smallestText = text.pixelHeight;
                smallestTextName = text.rect.name;
            }
        }
        if (report) {
            std::cout << "[ smallest ] " << where << ": control " << smallestControl << " px ("
                      << smallestControlName << "), text " << smallestText << " px ("
                      << smallestTextName << ")\n";
        }
    }

    GameHarness h;
};

TEST_P(PhoneFit, EveryControlReachableAndEveryTextReadable) {
    const Case& c = GetParam();
    c.screen.open(h);
    h.advance(c.screen.settle);
    bool first = true;
    for (const Size size : c.portrait ? std::span(kPortrait) : std::span(kLandscape)) {
        measure(size, first);
        first = false;
    }
}

// A board's rows never lie under its buttons (the tabs, Done, the close cross), the player's
// own highlighted row at the foot included.
TEST(LeaderboardRows, StandClearOfThePanelsButtonsAtEveryPortraitSize) {
    GameHarness h;
    h.gm().gameTempValueSave.orientation = 1;
    h.gm().orientationScript->portraitOperations();
    fullBoard(h);
    for (const Size size : kPortrait) {
        h.app().localDevice()->setScreenSize(size.width, size.height);
        h.advance(0.1);
        const ScreenRects rects = ScreenRects::of(h.app().engine(), h.gm());
        int rowTexts = 0;
        for (const ScreenText& text : rects.texts) {
            if (!text.rect.name.starts_with("Row")) continue;
            ++rowTexts;
            for (const ScreenRect& button : rects.buttons)
                EXPECT_FALSE(overlaps(text.rect, button))
                    << size.width << "x" << size.height << ": " << describe(text.rect) << " under "
                    << describe(button);
        }
        EXPECT_EQ(rowTexts, 8 * 3) << "eight rows of rank, name and score";
    }
}

std::vector<Case> everyCase() {
    std::vector<Case> cases;
    for (const bool portrait : {true, false}) {
        for (const Screen& screen : everyScreen()) cases.push_back({screen, portrait});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, PhoneFit, ::testing::ValuesIn(everyCase()),
                         [](const auto& info) {
                             return std::string(info.param.portrait ? "Portrait" : "Landscape") +
                                    info.param.screen.name;
                         });

}  // namespace
