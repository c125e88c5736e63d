/*
 * Checks which object a press or drag reaches, when a button clicks, and how the back key, focus
 * changes and quitting are passed on to listeners. PressTest builds one scene of two stacked
 * canvases, and its cases change a detail of it before pressing the centre. The other tests build
 * small scenes of their own, several around (960, 540), the middle of the fixture's 1920 x 1080
 * screen. A held press and the back key take effect only inside a frame, so those tests step
 * frames between the input and the check.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using enginetest::EngineTest;

// Two canvases, each with a full-screen backdrop; a button on the lower canvas at its
// centre. Cases change one thing and say whether a press at the centre clicks it.
class PressTest : public EngineTest {
  public:
    // The objects already exist here, because member initialisers run before the constructor body.
    // The overlay covers the whole screen on the higher canvas, so it starts with raycastTarget
    // off; otherwise it would take the press in every case.
    PressTest() {
        lower.addCanvas().setSortOrder(0);
        upper.addCanvas().setSortOrder(5);
        button.setSize({200, 100});
        button.addImage();
        button.addButton().addListener([this] { ++clicks; });
        label.addText().setText("New Deal");
        label.setSize({400, 100});  // wider than its button; text does not take presses
        overlay.setSize({1920, 1080});
        overlay.addImage().raycastTarget = false;
    }
    engine::Scene& scene = engine.scene;
    // Declaration order matters from here on: each object is created under a parent that must have
    // been initialised before it.
    SceneObject& lower = engine.scene.create("lower");
    SceneObject& upper = engine.scene.create("upper");
    SceneObject& panel = engine.scene.create("panel", &lower);
    SceneObject& button = engine.scene.create("button", &panel);
    SceneObject& label = engine.scene.create("label", &button);
    SceneObject& overlay = engine.scene.create("overlay", &upper);
    int clicks = 0;
    const Vec2 centre{960, 540};
};

// One change to the scene, and whether the button should click after it. The name also becomes
// part of the test's name, so it must be unique and hold only letters, digits and underscores.
struct PressCase {
    std::string name;
    std::function<void(PressTest&)> arrange;
    bool clicks;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class PressCaseTest : public PressTest, public ::testing::WithParamInterface<PressCase> {};

// The same answer is expected from four sides: the result of the press, the listener's count,
// canPress and pressObject. The count is compared before pressObject runs, since that presses the
// button again and would spoil it.
TEST_P(PressCaseTest, PressAtTheCentre) {
    GetParam().arrange(*this);
    EXPECT_EQ(engine.press(centre), GetParam().clicks);
    EXPECT_EQ(clicks, GetParam().clicks ? 1 : 0);
    EXPECT_EQ(engine.input.canPress(button), GetParam().clicks);
    EXPECT_EQ(engine.pressObject(button), GetParam().clicks);
}

// The body is a single macro argument, so a comma in it must stand inside parentheses; braces
// alone do not protect it.
#define ARRANGE(body) [](PressTest& t) { body; }

// The overlay blocks only while its image is an enabled raycast target, its object is active, and
// its canvas takes input and sorts above the button's; the blocker cases undo one of these at a
// time. With the button's own image off as a target, nothing catches the press, until the label
// gets an image and hands it up to its parent button. In the last case the cover is created after
// the button under the same panel, so it is drawn over it and takes the press.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressCaseTest,
    ::testing::Values(
        PressCase{"Plain", ARRANGE((void)t), true},
        PressCase{"InactiveParent", ARRANGE(t.panel.setActive(false)), false},
        PressCase{"InactiveCanvas", ARRANGE(t.lower.setActive(false)), false},
        PressCase{"CanvasInputOff", ARRANGE(t.lower.canvas()->inputEnabled = false), false},
        PressCase{"Disabled", ARRANGE(t.button.button()->setEnabled(false)), false},
        PressCase{"NotInteractable", ARRANGE(t.button.button()->setInteractable(false)), false},
        PressCase{"BlockedByImageAbove", ARRANGE(t.overlay.image()->raycastTarget = true), false},
        PressCase {
            "BlockerOnCanvasWithoutInput",
                ARRANGE(t.overlay.image()->raycastTarget = true;
                        t.upper.canvas()->inputEnabled = false),
                true
        },
        PressCase {
            "BlockerDisabled",
                ARRANGE(t.overlay.image()->raycastTarget = true;
                        t.overlay.image()->setEnabled(false)),
                true
        },
        PressCase {
            "BlockerInactive",
                ARRANGE(t.overlay.image()->raycastTarget = true; t.overlay.setActive(false)), true
        },
        PressCase {
            "BlockingCanvasBelow",
                ARRANGE(t.overlay.image()->raycastTarget = true;
                        t.upper.canvas()->setSortOrder(-5)),
                true
        },
        PressCase{"ButtonImageNotATarget", ARRANGE(t.button.image()->raycastTarget = false), false},
        PressCase {
            "ChildImageReachesParentButton",
                ARRANGE(t.button.image()->raycastTarget = false; t.label.addImage()), true
        },
        PressCase {
            "ButtonDrawnLastAmongSiblingsWins",
                ARRANGE(auto& cover = t.scene.create("cover", &t.panel); cover.setSize({500, 500});
                        cover.addImage()),
                false
        }),
    [](const auto& info) { return info.param.name; });

// A button that is not interactable still catches the press through its image, so nothing reaches
// the larger button behind it.
TEST_F(PressTest, NonInteractableButtonSwallowsThePressWithoutPassingItDown) {
    auto& behind = engine.scene.create("behind", &panel);
    behind.setSize({1000, 1000});
    behind.addImage();
    int behindClicks = 0;
    behind.addButton().addListener([&] { ++behindClicks; });
    behind.setAsFirstSibling();  // drawn first, under the button
    button.button()->setInteractable(false);
    EXPECT_FALSE(engine.press(centre));
    EXPECT_EQ(behindClicks, 0);
    // x = 1260 lies outside the button, which ends at 1060, but inside the one behind, which
    // reaches 1460.
    EXPECT_TRUE(engine.press({960 + 300, 540}));  // beside the button
    EXPECT_EQ(behindClicks, 1);
}

// A press on a button that asks presses to wait is kept and clicks once the wait is over,
// at the end of that frame, if the button takes presses then; one press waits at a time.
TEST_F(PressTest, APressThatWaitsClicksWhenTheWaitEndsIfTheButtonIsOnThen) {
    struct Case {
        const char* name;
        bool onWhenTheWaitEnds;
        bool anotherPressMeanwhile;
    };
    // The cases share one button, so each round resets the count and must leave the button enabled
    // with no press held.
    for (const Case c :
         {Case{"on", true, false}, {"off", false, false}, {"pressed again", true, true}}) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        bool waiting = true;
        engine::Button& b = *button.button();
        // The condition refers to this round's local flag, so every round has to set its own
        // before it presses.
        b.waitWhile([&] { return waiting; });
        b.setEnabled(false);  // a press waits whether the button is on or off meanwhile
        EXPECT_TRUE(engine.press(centre));
        EXPECT_TRUE(engine.input.holdsPress());
        // The waiting press keeps its place: the second one is refused and logged, not queued, and
        // adds no click later.
        if (c.anotherPressMeanwhile) {
            EXPECT_FALSE(engine.pressObject(button));
        }
        frames(2);
        EXPECT_EQ(clicks, 0);
        b.setEnabled(c.onWhenTheWaitEnds);
        waiting = false;
        EXPECT_EQ(clicks, 0) << "played by the frame, not at once";
        frames(1);
        EXPECT_EQ(clicks, c.onWhenTheWaitEnds ? 1 : 0);
        EXPECT_FALSE(engine.input.holdsPress());
        b.setEnabled(true);
        EXPECT_TRUE(engine.press(centre)) << "taken at once again";
        // The flag is now false, so this press clicks without a frame. It adds one to the count
        // from the wait: 1 + 1 when the button was on, 0 + 1 when it was off.
        EXPECT_EQ(clicks, c.onWhenTheWaitEnds ? 2 : 1);
    }
    // The log is taken once, after all rounds; the line looked for comes from the round that
    // pressed again. Both names in it are the same button.
    const auto lines = engine.log.take();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::Log::Line& line) {
        return line.text == "press on button dropped: the press on button still waits";
    }));
}

// The condition never turns false, so a held press can end only by being dropped or by losing its
// button. The second press is accepted because the drop freed the place.
TEST_F(PressTest, AWaitingPressIsForgottenWithItsTable) {
    button.button()->waitWhile([] { return true; });
    ASSERT_TRUE(engine.press(centre));
    engine.input.dropHeldPress();
    EXPECT_FALSE(engine.input.holdsPress());
    ASSERT_TRUE(engine.press(centre));
    engine.scene.destroy(button);
    frames(1);
    EXPECT_FALSE(engine.input.holdsPress());
    EXPECT_EQ(clicks, 0);
}

struct HitCase {
    Vec2 screen;
    bool hit;
};

class RotatedHitTest : public EngineTest, public ::testing::WithParamInterface<HitCase> {};

// The card ends up 40 wide and 200 high around (960, 540), covering x from 940 to 980 and y from
// 440 to 640.
TEST_P(RotatedHitTest, HitsFollowTheRotatedScaledRectangle) {
    auto& ui = engine.scene.create("ui");
    ui.addCanvas();
    auto& holder = engine.scene.create("holder", &ui);
    holder.setLocalRotation(90);
    holder.setLocalScale({2, 2});
    auto& card = engine.scene.create("card", &holder);
    card.setSize({100, 20});  // 200 x 40 pixels, turned upright by the holder
    card.addImage();
    EXPECT_EQ(engine.input.hitTest(GetParam().screen) == &card, GetParam().hit);
}

// The points at 635 and 645 straddle the upper edge at 640, and those at 975 and 985 the right
// edge at 980. The last, 80 to the right, would hit if the rotation were ignored, as the card
// would then reach x = 1060.
INSTANTIATE_TEST_SUITE_P(Points, RotatedHitTest,
                         ::testing::Values(HitCase{{960, 540}, true}, HitCase{{960, 635}, true},
                                           HitCase{{960, 645}, false},  // past the long side
                                           HitCase{{975, 540}, true},
                                           HitCase{{985, 540}, false},  // past the short side
                                           HitCase{{1040, 540}, false}));

// The first handler destroys the button while its click is still being delivered, and the second
// must run all the same. The reference to the button is dead after the press, so the checks go by
// name and by the parent's child count.
TEST_F(EngineTest, HandlerDestroyingItsOwnButtonIsSafe) {
    auto& ui = engine.scene.create("ui");
    ui.addCanvas();
    auto& close = engine.scene.create("close", &ui);
    close.addImage();
    int second = 0;
    close.addButton().addListener([&] { engine.scene.destroy(close); });
    close.button()->addListener([&] { ++second; });
    EXPECT_TRUE(engine.press({960, 540}));
    EXPECT_EQ(second, 1) << "every handler present at the click runs";
    EXPECT_EQ(engine.scene.find("close"), nullptr);
    EXPECT_EQ(ui.childCount(), 0u);
}

// The first click runs both handlers, the second only the one left after the removal by id, and
// the third none, which gives 1, 2, 2.
TEST_F(EngineTest, HandlersAddedAndRemovedByIdRunInOrder) {
    auto& o = engine.scene.create("o");
    std::vector<int> trace;
    auto& b = o.addButton();
    const int first = b.addListener([&] { trace.push_back(1); });
    b.addListener([&] { trace.push_back(2); });
    b.click();
    b.removeListener(first);
    b.click();
    b.removeAllListeners();
    b.click();
    EXPECT_EQ(trace, (std::vector<int>{1, 2, 2}));
}

// The content is 800 taller than its viewport, so it travels from y = -400 at position 1 to 400 at
// position 0. The row at 450 then sits at 50, inside the viewport's -100 to 100, or at 850, far
// outside it.
TEST_F(EngineTest, ScrolledOutContentCannotBePressed) {
    auto& ui = engine.scene.create("ui");
    ui.addCanvas();
    auto& view = engine.scene.create("view", &ui);
    view.setSize({400, 200});
    view.addImage();  // the viewport's backdrop catches drags between the rows
    auto& content = engine.scene.create("content", &view);
    content.setSize({400, 1000});
    view.addScrollView().content = &content;
    view.scrollView()->setVerticalNormalizedPosition(1);
    auto& row = engine.scene.create("row", &content);
    row.setLocalPosition({0, 450});  // at the top of the content, inside the viewport
    row.setSize({400, 100});
    row.addImage();
    int clicks = 0;
    row.addButton().addListener([&] { ++clicks; });
    EXPECT_TRUE(engine.input.canPress(row));
    view.scrollView()->setVerticalNormalizedPosition(0);  // shows the bottom
    EXPECT_NEAR(content.localPosition().y, 400, 1e-3);
    EXPECT_FALSE(engine.input.canPress(row));
    // Dragging 400 pixels down (a canvas unit is a pixel at the reference screen) moves the
    // content half way back.
    engine.input.beginDrag({960, 540});
    // The content follows the finger from 400 to 0, the middle of its travel. Ending the drag at
    // the same point adds no further movement.
    engine.input.drag({960, 140});
    engine.input.endDrag({960, 140});
    EXPECT_NEAR(content.localPosition().y, 0, 1e-3);
    EXPECT_NEAR(view.scrollView()->verticalNormalizedPosition(), 0.5f, 1e-4);
}

// A listener given an object hears only drags that target it, and one given nullptr hears them
// all. The object elsewhere has no image, so the drag cannot land on it. The three phases heard
// show that the move after endDrag reaches nobody.
TEST_F(EngineTest, DragNotificationsGoToListenersOfTheObjectUnderTheFinger) {
    auto& ui = engine.scene.create("ui");
    ui.addCanvas();
    auto& card = engine.scene.create("card", &ui);
    card.addImage();
    auto& elsewhere = engine.scene.create("elsewhere", &ui);
    std::vector<engine::Input::DragPhase> mine;
    int others = 0, all = 0;
    engine.input.addDragListener(&card, [&](const auto& e) {
        mine.push_back(e.phase);
        EXPECT_EQ(e.target, &card);
    });
    engine.input.addDragListener(&elsewhere, [&](const auto&) { ++others; });
    engine.input.addDragListener(nullptr, [&](const auto&) { ++all; });
    engine.input.beginDrag({960, 540});
    engine.input.drag({970, 540});
    engine.input.endDrag({980, 540});
    engine.input.drag({990, 540});  // no drag in progress: ignored
    using P = engine::Input::DragPhase;
    EXPECT_EQ(mine, (std::vector<P>{P::Begin, P::Drag, P::End}));
    EXPECT_EQ(others, 0);
    EXPECT_EQ(all, 3);
}

// The update records one value per frame. The key comes between the first and second frames, so
// nothing is heard until the second runs, and the third sees the key released again.
TEST_F(EngineTest, BackKeyIsSeenDuringTheNextFrameOnly) {
    int heard = 0;
    std::vector<bool> seen;
    engine.input.addBackListener([&] { ++heard; });
    engine.scheduler.addUpdate(nullptr, [&] { seen.push_back(engine.input.backKeyDown()); });
    frames(1);
    engine.input.pressBack();
    EXPECT_EQ(heard, 0);
    frames(2);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(heard, 1);
}

// The engine starts out focused, so the first call and the repeated false are silent and only two
// changes are heard. A second quitting call does not reach the listener again.
TEST_F(EngineTest, FocusAndQuitReachListenersOnChangeOnly) {
    std::vector<bool> focus;
    int quits = 0;
    engine.application.addFocusListener([&](bool f) { focus.push_back(f); });
    engine.application.addQuitListener([&] { ++quits; });
    engine.setFocus(true);  // already focused
    engine.setFocus(false);
    engine.setFocus(false);
    engine.setFocus(true);
    engine.quitting();
    engine.quitting();
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(quits, 1);
}

}  // namespace
