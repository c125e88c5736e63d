// A table at rest draws nothing: once what a start, a deal, a resume or a move set going has
// ended, nothing moves and nothing changes the scene (its revision, on which the front ends
// redraw), but for the game clock's tick, once a second while it counts.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "controller/gameManagerScript.h"
#include "screens/LayoutNameManager.h"
#include "support/GameHarness.h"

namespace {

constexpr double kWatched = 4;

// Lets what was set going come to an end.
void settle(GameDriver& game) {
    for (double waited = 0; game.app().engine().busy(); waited += GameDriver::kFrameStep) {
        if (waited > 10) throw std::logic_error("the table never comes to rest");
        game.advance(GameDriver::kFrameStep);
    }
    game.advance(1);
}

// The frames of `seconds` in which the scene changed.
int framesChanging(GameDriver& game, double seconds) {
    engine::Scene& scene = game.app().engine().scene;
    int changing = 0;
    for (double t = 0; t < seconds; t += GameDriver::kFrameStep) {
        const auto before = scene.revision();
        game.advance(GameDriver::kFrameStep);
        if (scene.revision() != before) ++changing;
    }
    return changing;
}

struct Table {
    std::string name;
    std::function<void(GameDriver&)> setUp;
    int changingFrames;  // at most, over kWatched seconds
};

}  // namespace

TEST(TableAtRest, ChangesNothingButTheCountingClock) {
    const Table tables[] = {
        {"the New Game popup of a first start", [](GameDriver& g) { g.waitForSplash(); }, 0},
        {"a dealt table before the first move", [](GameDriver& g) { g.dealNew(); }, 0},
        {"a dealt table on a tall screen",
         [](GameDriver& g) {
             g.restartOnScreen(360, 640);
             g.dealNew();
         },
         0},
        {"a resumed deal",
         [](GameDriver& g) {
             g.dealNew();
             g.app().engine().setFocus(false);  // saves the deal
             g.restart();
             g.advance(LayoutNameManager::kResumeDelay);  // then the layout's name shows
         },
         0},
        {"a dealt table after a draw, its clock counting",
         [](GameDriver& g) {
             g.dealNew();
             ASSERT_TRUE(g.clickCard(g.gm().SideCardList.back()));
         },
         static_cast<int>(kWatched) + 1},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        GameHarness game(7);
        table.setUp(game);
        settle(game);
        EXPECT_LE(framesChanging(game, kWatched), table.changingFrames);
        EXPECT_FALSE(game.app().engine().busy());
    }
}
