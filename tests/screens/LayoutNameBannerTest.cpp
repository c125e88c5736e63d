// The layout-name banner names the layout of each deal once its cards are laid out, and
// that of a resumed deal 3 s after start-up, then goes; only one name shows at a time.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "scene/LayoutBannerBuilder.h"
#include "screens/orientationDetector.h"
#include "support/GameHarness.h"

namespace {

const char* const kNames[] = {"Tripeaks", "Flowers",   "Pyramid",
                              "Airplane", "Twinpeaks", "Gridlock"};

// The layouts whose name the banner shows now.
std::vector<int> shownNames(const GameDriver& game) {
    std::vector<int> shown;
    for (int k = 0; k < 6; ++k) {
        if (game.active(std::string("LayoutNameBanner/") + kNames[k] + "Name")) shown.push_back(k);
    }
    return shown;
}

bool bannerAnimates(const GameDriver& game) {
    return game.object("LayoutNameBanner").animator()->enabled;
}

// Runs until the deal being dealt has been handed over to the player.
void waitUntilLaidOut(GameDriver& game) {
    for (double waited = 0; game.gm().gameTempValueSave.saveValue != 1; waited += game.kFrameStep) {
        if (waited > 5) throw std::logic_error("the deal never ends");
        game.advance(game.kFrameStep);
    }
}

// Starts a new deal from the bottom bar and runs until its deal routine has handed over.
void dealUntilLaidOut(GameDriver& game) {
    if (!game.active("NewGamePop")) game.press("NewGameButton");
    if (!game.press("NewDealButton")) throw std::logic_error("New Deal could not be pressed");
    waitUntilLaidOut(game);
}

class LayoutNameBanner : public ::testing::TestWithParam<int> {};

TEST_P(LayoutNameBanner, NamesTheDealtLayoutWhenItsDealEndsThenGoes) {
    GameHarness game;
    game.returningPlayer();
    game.waitForSplash();
    EXPECT_TRUE(shownNames(game).empty());
    EXPECT_FALSE(bannerAnimates(game));
    const int layout = GetParam();
    game.onlyLayout(layout);
    dealUntilLaidOut(game);
    EXPECT_EQ(shownNames(game), std::vector<int>{layout});
    EXPECT_TRUE(bannerAnimates(game));
    game.advance(scene::kLayoutNameSeconds + 0.1);
    EXPECT_TRUE(shownNames(game).empty());
    EXPECT_FALSE(bannerAnimates(game));
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutNameBanner, ::testing::Range(0, 6),
                         [](const auto& info) { return std::string(kNames[info.param]); });

// In portrait the table sits lower, and the banner with it.
TEST(LayoutNameBannerPlace, FollowsTheOrientation) {
    GameHarness game;
    gameManagerScript& gm = game.gm();
    const engine::SceneObject& banner = game.object("LayoutNameBanner");
    gm.gameTempValueSave.orientation = 1;
    gm.orientationScript->portraitOperations();
    EXPECT_EQ(banner.localPosition(), (engine::Vec2{0, -400}));
    gm.gameTempValueSave.orientation = 0;
    gm.orientationScript->landscpeOperations();
    EXPECT_EQ(banner.localPosition(), (engine::Vec2{0, 0}));
}

// A saved Airplane deal, and a player who has seen the first-time help.
class ResumedBanner : public ::testing::Test {
  protected:
    void SetUp() override {
        game.returningPlayer();
        game.waitForSplash();
        game.onlyLayout(3);
        dealUntilLaidOut(game);
        game.advance(scene::kLayoutNameSeconds + 0.1);
        game.app().engine().setFocus(false);
        game.restart();
    }
    GameHarness game;
};

TEST_F(ResumedBanner, NamesTheResumedLayoutThreeSecondsAfterStartUp) {
    game.advance(2.9);
    EXPECT_TRUE(shownNames(game).empty());
    game.advance(0.2);
    EXPECT_EQ(shownNames(game), std::vector<int>{3});
    game.advance(scene::kLayoutNameSeconds);
    EXPECT_TRUE(shownNames(game).empty());
    EXPECT_FALSE(bannerAnimates(game));
}

TEST_F(ResumedBanner, ANewDealBeforeItsBannerIsNamedOnlyForItself) {
    game.waitForSplash();
    game.onlyLayout(2);
    game.press("NewGameButton");
    ASSERT_TRUE(game.press("NewDealButton"));
    game.advance(1);  // past the resumed deal's 3 s, the new deal still being dealt
    EXPECT_TRUE(shownNames(game).empty()) << "the resumed Airplane deal is gone";
    waitUntilLaidOut(game);
    EXPECT_EQ(shownNames(game), std::vector<int>{2});
}

}  // namespace
