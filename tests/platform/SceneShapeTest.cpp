// Letterboxing: a screen of a shape outside the scene's range gives the scene the largest
// centred rectangle of the nearest shape in range; fitted canvases take that rectangle,
// canvases that fill the screen the whole of it.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/SceneShape.h"

namespace {

using engine::SceneShape;
using engine::ScreenRect;
using engine::Vec2;
using enginetest::EngineTest;

struct FitCase {
    const char* what;
    Vec2 screen;
    ScreenRect expected;
};

class SceneShapeFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(SceneShapeFit, TakesTheLargestCentredRectangleOfAShapeInRange) {
    const SceneShape landscape{1.5f, 21.0f / 9};
    const FitCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const ScreenRect r = landscape.fit(c.screen);
    EXPECT_NEAR(r.x, c.expected.x, 0.01f);
    EXPECT_NEAR(r.y, c.expected.y, 0.01f);
    EXPECT_NEAR(r.width, c.expected.width, 0.01f);
    EXPECT_NEAR(r.height, c.expected.height, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SceneShapeFit,
    ::testing::Values(
        FitCase{"in range: whole", {1920, 1080}, {0, 0, 1920, 1080}},
        FitCase{"tall: bands above and below", {1080, 1920}, {0, 600, 1080, 720}},
        FitCase{"too wide: bands at the sides", {3200, 1000}, {433.33f, 0, 2333.33f, 1000}},
        FitCase{"square: 3:2 across", {900, 900}, {0, 150, 900, 600}}));

TEST_F(EngineTest, FittedCanvasesTakeTheSceneAreaAndFillingOnesTheScreen) {
    auto& table = engine.scene.create("table");
    table.addCanvas().setReferenceResolution({1920, 1080});
    auto& felt = engine.scene.create("felt");
    felt.addCanvas().fillsScreen = true;
    engine.scene.setScreenSize(1080, 1920);
    engine.scene.setShape({1.5f, 21.0f / 9});
    engine.scene.refreshCanvases();
    auto corner = [this](const engine::SceneObject& canvas, float side) {
        return engine.scene.worldToScreen(canvas.localToWorld(canvas.size() * side));
    };
    // The table canvas: 1080 x 720 pixels in the middle of the tall screen.
    EXPECT_NEAR(corner(table, -0.5f).y, 600, 0.01f);
    EXPECT_NEAR(corner(table, 0.5f).y, 1320, 0.01f);
    EXPECT_NEAR(corner(table, 0.5f).x, 1080, 0.01f);
    // The felt to the screen's corners.
    EXPECT_NEAR(corner(felt, -0.5f).y, 0, 0.01f);
    EXPECT_NEAR(corner(felt, 0.5f).y, 1920, 0.01f);
}

}  // namespace
