// The fingers as both front ends read them: taps and drags at a screen's density, a tap that
// slid, a second finger down before the first lifts, a drag whose end never came, and a
// finger the system takes away.

#include <gtest/gtest.h>

#include <vector>

#include "frontend/core/Gesture.h"
#include "support/BareEngine.h"

namespace {

using engine::Input;
using engine::Vec2;
using frontend::Gesture;

constexpr Gesture::Finger kFirst = 1, kSecond = 2;

// A button over the left half of a 640 x 360 screen (a canvas of 640 x 360 units, one a
// pixel), a second one over the top of the right half, and under it a list that scrolls.
class GestureTest : public ::testing::Test {
  protected:
    GestureTest() {
        engine.scene.setScreenSize(640, 360);
        canvas.addCanvas().setReferenceResolution({640, 360});
        button.setSize({320, 360});
        button.setLocalPosition({-160, 0});
        button.addImage();
        button.addButton().addListener([this] { clicks.push_back("left"); });
        other.setSize({320, 100});
        other.setLocalPosition({160, 130});
        other.addImage();
        other.addButton().addListener([this] { clicks.push_back("other"); });
        list.setSize({320, 200});
        list.setLocalPosition({160, -50});
        list.addImage();
        content.setSize({320, 1000});
        list.addScrollView().content = &content;
        row.setSize({320, 400});  // taller than the list shows
        row.addImage();
        row.addButton().addListener([this] { clicks.push_back("row"); });
        engine.input.addDragListener(nullptr, [this](const Input::DragEvent& e) {
            drags.push_back(e.phase);
            if (e.phase == Input::DragPhase::End) endedAt = e.screen;
        });
    }

    BareEngine bare;
    engine::Engine& engine = bare.engine;
    engine::SceneObject& canvas = engine.scene.create("canvas");
    engine::SceneObject& button = engine.scene.create("button", &canvas);
    engine::SceneObject& other = engine.scene.create("other", &canvas);
    engine::SceneObject& list = engine.scene.create("list", &canvas);
    engine::SceneObject& content = engine.scene.create("content", &list);
    engine::SceneObject& row = engine.scene.create("row", &content);
    Gesture gesture{engine};
    std::vector<std::string> clicks;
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
        drags.clear();
        gesture.down(kFirst, {100, 100}, true);
        gesture.move(kFirst, {100 + c.travel, 100}, c.pixelsPerPoint);
        gesture.up(kFirst, {100 + c.travel, 100});
        EXPECT_EQ(drags.size(), c.drags ? 3u : 0u);  // begin, drag, end
    }
}

// A finger that travels past the threshold presses only when nothing under it scrolls and
// it lifts over the button it came down on.
TEST_F(GestureTest, ATapThatSlidPressesWhenItLiftsOverItsButton) {
    struct Case {
        const char* name;
        Vec2 from, to;
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {"within its button", {100, 100}, {160, 140}, {"left"}},
        {"off its button", {300, 100}, {340, 100}, {}},
        {"onto another button", {300, 310}, {400, 310}, {}},
        {"scrolling a list", {480, 100}, {480, 130}, {}},  // its row stays under the finger
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        gesture.down(kFirst, c.from, true);
        gesture.move(kFirst, c.to, 1);
        gesture.up(kFirst, c.to);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(gesture.held());
    }
}

// A quick player's second finger comes down before the first lifts: each is a tap of its own,
// pressed as it lifts, also while the first finger drags.
TEST_F(GestureTest, ASecondFingerDownBeforeTheFirstLiftsTapsToo) {
    gesture.down(kFirst, {100, 100}, true);
    gesture.down(kSecond, {400, 310}, false);
    gesture.up(kFirst, {100, 100});
    gesture.up(kSecond, {400, 310});
    EXPECT_EQ(clicks, (std::vector<std::string>{"left", "other"}));

    clicks.clear();
    gesture.down(kFirst, {480, 100}, true);
    gesture.move(kFirst, {480, 150}, 1);  // drags the list
    gesture.down(kSecond, {100, 100}, false);
    gesture.move(kSecond, {100, 130}, 1);  // slides, but the drag is the first finger's
    gesture.up(kSecond, {100, 130});
    EXPECT_EQ(clicks, std::vector<std::string>{"left"});
    EXPECT_TRUE(gesture.held());
    gesture.up(kFirst, {480, 150});
    EXPECT_EQ(drags, (std::vector{Input::DragPhase::Begin, Input::DragPhase::Drag,
                                  Input::DragPhase::End}));
    EXPECT_EQ(clicks, std::vector<std::string>{"left"});
    EXPECT_FALSE(gesture.held());
}

TEST_F(GestureTest, ADragWhoseEndNeverCameEndsWhereItBeganWhenAFirstFingerComesDown) {
    gesture.down(kFirst, {100, 100}, true);
    gesture.move(kFirst, {200, 150}, 1);
    gesture.down(kSecond, {400, 310}, false);  // a tap still held: its up is lost as well
    gesture.down(kFirst, {50, 50}, true);      // the system says no finger was down
    EXPECT_EQ(drags, (std::vector{Input::DragPhase::Begin, Input::DragPhase::Drag,
                                  Input::DragPhase::End}));
    EXPECT_EQ(endedAt, (Vec2{100, 100}));
    gesture.up(kSecond, {400, 310});
    EXPECT_TRUE(clicks.empty());
    gesture.up(kFirst, {50, 50});
    EXPECT_EQ(clicks, std::vector<std::string>{"left"});  // the new press is a tap of its own
    EXPECT_FALSE(gesture.held());
}

TEST_F(GestureTest, AFingerTakenAwayEndsItsDragAndPressesNothing) {
    gesture.down(kFirst, {100, 100}, true);
    gesture.cancel(kFirst, {100, 100});
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(drags.empty());

    gesture.down(kFirst, {100, 100}, true);
    gesture.move(kFirst, {100, 200}, 1);
    gesture.cancel(kFirst, {100, 220});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(drags.back(), Input::DragPhase::End);
    EXPECT_EQ(endedAt, (Vec2{100, 220}));
    EXPECT_FALSE(gesture.held());
}

}  // namespace
