// A fresh installation starts in the orientation of the screen it finds; from then on the
// record's orientation decides, whatever the screen.

#include <gtest/gtest.h>

#include "controller/gameManagerScript.h"
#include "records/GameValues.h"
#include "startup/StartupRig.h"

namespace {

struct Screen {
    int width, height;
    int orientation;  // the record's, at the first start
};

class FirstStart : public testing::TestWithParam<Screen> {};

TEST_P(FirstStart, TakesTheScreensShapeAndSavesIt) {
    const Screen screen = GetParam();
    StartupRig game;
    game.restartOnScreen(screen.width, screen.height);
    EXPECT_EQ(game.gm().gameTempValueSave.orientation, screen.orientation);
    // The orientation is applied, not only written down.
    game.waitForSplash();
    EXPECT_EQ(game.active("TopHudPortrait"), screen.orientation == 1);
    EXPECT_EQ(game.active("TopHudLandscape"), screen.orientation == 0);
    game.save();
    game.restartOnScreen(screen.height, screen.width);
    EXPECT_EQ(game.gm().gameTempValueSave.orientation, screen.orientation)
        << "a saved record keeps its orientation on a screen of the other shape";
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstStart,
                         testing::Values(Screen{360, 640, 1}, Screen{1080, 2520, 1},
                                         Screen{1280, 720, 0}, Screen{800, 800, 0}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
