// The finger as both front ends read it: taps and drags at a screen's density, a drag whose
// end never came, and a finger the system takes away.

#include <gtest/gtest.h>

#include <vector>

#include "frontend/core/Gesture.h"
#include "support/BareEngine.h"

namespace {

using engine::Input;
using engine::Vec2;
using frontend::Gesture;

// A button over the left half of a 640 x 360 screen (a canvas of 640 x 360 units, one a pixel).
class GestureTest : public ::testing::Test {
  protected:
    GestureTest() {
        engine.scene.setScreenSize(640, 360);
        canvas.addCanvas().setReferenceResolution({640, 360});
        button.setSize({320, 360});
        button.setLocalPosition({-160, 0});
        button.addImage();
        button.addButton().addListener([this] { ++clicks; });
        engine.input.addDragListener(nullptr, [this](const Input::DragEvent& e) {
            drags.push_back(e.phase);
            if (e.phase == Input::DragPhase::End) endedAt = e.screen;
        });
    }

    BareEngine bare;
    engine::Engine& engine = bare.engine;
    engine::SceneObject& canvas = engine.scene.create("canvas");
    engine::SceneObject& button = engine.scene.create("button", &canvas);
    Gesture gesture{engine};
    int clicks = 0;
    std::vector<Input::DragPhase> drags;
    Vec2 endedAt;
};

TEST_F(GestureTest, TheDragThresholdIsInPointsOfTheScreenAtHand) {
    struct Case {
        float pixelsPerPoint, travel;
        bool drags;
    };
    for (const Case c :
         {Case{1, 9, false}, Case{1, 11, true}, Case{3, 29, false}, Case{3, 31, true}}) {
        SCOPED_TRACE(::testing::Message() << c.travel << " pixels at " << c.pixelsPerPoint);
        clicks = 0;
        drags.clear();
        gesture.down({100, 100});
        gesture.move({100 + c.travel, 100}, c.pixelsPerPoint);
        gesture.up({100 + c.travel, 100});
        EXPECT_EQ(clicks, c.drags ? 0 : 1);
        EXPECT_EQ(drags.size(), c.drags ? 3u : 0u);  // begin, drag, end
    }
}

TEST_F(GestureTest, ADragWhoseEndNeverCameEndsWhereItBeganWhenTheFingerComesDownAgain) {
    gesture.down({100, 100});
    gesture.move({200, 150}, 1);
    gesture.down({50, 50});  // the up was lost
    EXPECT_EQ(drags, (std::vector{Input::DragPhase::Begin, Input::DragPhase::Drag,
                                  Input::DragPhase::End}));
    EXPECT_EQ(endedAt, (Vec2{100, 100}));
    gesture.up({50, 50});
    EXPECT_EQ(clicks, 1);  // the new press is a tap of its own
    EXPECT_FALSE(gesture.held());
}

TEST_F(GestureTest, AFingerTakenAwayEndsItsDragAndPressesNothing) {
    gesture.down({100, 100});
    gesture.cancel({100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(drags.empty());

    gesture.down({100, 100});
    gesture.move({100, 200}, 1);
    gesture.cancel({100, 220});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(drags.back(), Input::DragPhase::End);
    EXPECT_EQ(endedAt, (Vec2{100, 220}));
    EXPECT_FALSE(gesture.held());
}

}  // namespace
