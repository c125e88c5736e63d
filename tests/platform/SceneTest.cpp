/*
 * Checks the scene graph through the engine of the EngineTest fixture: placement in parent chains,
 * reparenting, sibling order, lookup, activity, cloning, destruction, drawing order, and the
 * mapping between canvas units, world units and pixels. Objects are created in engine.scene and
 * changed through setters, and derived values are read back at once. Destruction inside a frame
 * and a turned device screen are the exceptions: they take full effect only when a frame or
 * dispatch has run.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using enginetest::EngineTest;

void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

std::vector<std::string> names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> out;
    for (auto* o : objects) out.push_back(o->name);
    return out;
}

struct ChainCase {
    Vec2 position;
    float rotation;
    Vec2 scale;
};

class TransformTest : public EngineTest,
                      public ::testing::WithParamInterface<std::vector<ChainCase>> {};

// Each link becomes the child of the one before, so the last object carries the whole chain. The
// tolerance is wider than the default because a chain scaled by 0.01 turns a world coordinate of
// 100 into local ones in the thousands, where float rounding shows.
TEST_P(TransformTest, WorldAndLocalPointsRoundTripThroughTheChain) {
    SceneObject* parent = nullptr;
    for (const auto& link : GetParam()) {
        SceneObject& o = engine.scene.create("link", parent);
        o.setLocalPosition(link.position);
        o.setLocalRotation(link.rotation);
        o.setLocalScale(link.scale);
        parent = &o;
    }
    // A chain needs at least one link; an empty one would leave parent null here.
    SceneObject& leaf = *parent;
    for (Vec2 world : {Vec2{0, 0}, Vec2{3.5f, -2}, Vec2{-100, 40}}) {
        expectNear(leaf.localToWorld(leaf.worldToLocal(world)), world, 1e-2f);
        // Setting a world position lands there, whatever the parents do.
        leaf.setWorldPosition(world);
        expectNear(leaf.worldPosition(), world, 1e-2f);
    }
    // The leaf's own rotation has to make up for its parents': under the parent turned by 90
    // degrees it becomes -45.
    leaf.setWorldRotation(45);
    EXPECT_NEAR(leaf.worldRotation(), 45, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, TransformTest,
    ::testing::Values(std::vector<ChainCase>{{{1, 2}, 0, {1, 1}}},
                      std::vector<ChainCase>{{{1, 2}, 90, {1, 1}}, {{3, 0}, 0, {1, 1}}},
                      std::vector<ChainCase>{{{0, 0}, 30, {0.01f, 0.01f}},
                                             {{120, -40}, -45, {2, 0.5f}},
                                             {{7, 7}, 10, {1, 1}}},
                      std::vector<ChainCase>{{{-3, 1}, 180, {-1, 1}}, {{5, 5}, 0, {3, 3}}}));

// The child's (1, 0) is scaled by 2, turned by 90 degrees to (0, 2), then moved by (10, 0), which
// gives (10, 2). The rotations add up: 90 + 15 = 105.
TEST_F(EngineTest, ChildOfARotatedScaledParentSitsWhereTheMathSays) {
    auto& parent = engine.scene.create("parent");
    parent.setLocalPosition({10, 0});
    parent.setLocalRotation(90);
    parent.setLocalScale({2, 2});
    auto& child = engine.scene.create("child", &parent);
    child.setLocalPosition({1, 0});
    child.setLocalRotation(15);
    // Local x of a parent turned 90 degrees counter-clockwise points up the world y axis.
    expectNear(child.worldPosition(), {10, 2});
    EXPECT_NEAR(child.worldRotation(), 105, 1e-4);
    expectNear(child.worldScale(), {2, 2});
}

// The second argument of setParent chooses what stays fixed. With true the card keeps its world
// place, (5, 5) + (1, 1) = (6, 6), and its world scale of 1, so its local scale becomes 2 under a
// parent of 0.5. With false it keeps those local values, now read against the new parent.
TEST_F(EngineTest, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    auto& from = engine.scene.create("from");
    from.setLocalPosition({5, 5});
    auto& to = engine.scene.create("to");
    to.setLocalPosition({-3, 2});
    to.setLocalRotation(30);
    to.setLocalScale({0.5f, 0.5f});
    auto& card = engine.scene.create("card", &from);
    card.setLocalPosition({1, 1});
    card.setLocalRotation(10);
    ASSERT_TRUE(card.setParent(&to, true));
    expectNear(card.worldPosition(), {6, 6});
    EXPECT_NEAR(card.worldRotation(), 10, 1e-4);
    expectNear(card.worldScale(), {1, 1});
    ASSERT_TRUE(card.setParent(&from, false));
    expectNear(card.localPosition(), to.worldToLocal({6, 6}));
    EXPECT_EQ(card.parent(), &from);
    // An object cannot go under itself or its own descendant.
    auto& grandchild = engine.scene.create("grandchild", &card);
    EXPECT_FALSE(card.setParent(&grandchild));
    EXPECT_FALSE(card.setParent(&card));
    EXPECT_EQ(card.parent(), &from);
    ASSERT_TRUE(card.setParent(nullptr));
    EXPECT_EQ(card.parent(), nullptr);
    EXPECT_EQ(names(engine.scene.roots()), (std::vector<std::string>{"from", "to", "card"}));
}

// The index is the place in the finished list: moving a to 2 gives b, c, a, d. Indexes outside the
// list are clamped, 99 to 3 and -5 to 0, which brings back a, b, c, d before b goes last.
TEST_F(EngineTest, SiblingOrderMovesAndClamps) {
    auto& parent = engine.scene.create("parent");
    for (const char* n : {"a", "b", "c", "d"}) engine.scene.create(n, &parent);
    SceneObject& a = *parent.find("a");
    a.setSiblingIndex(2);
    EXPECT_EQ(names(parent.children()), (std::vector<std::string>{"b", "c", "a", "d"}));
    a.setSiblingIndex(99);
    EXPECT_EQ(a.siblingIndex(), 3);
    a.setSiblingIndex(-5);
    EXPECT_EQ(a.siblingIndex(), 0);
    parent.find("b")->setAsLastSibling();
    EXPECT_EQ(names(parent.children()), (std::vector<std::string>{"a", "c", "d", "b"}));
    EXPECT_EQ(parent.childCount(), 4u);
    EXPECT_EQ(parent.child(1).name, "c");
}

TEST_F(EngineTest, FindSearchesDescendantsAndPaths) {
    auto& popup = engine.scene.create("NewGamePop");
    auto& frame = engine.scene.create("frame", &popup);
    engine.scene.create("closeButton", &frame);
    auto& quit = engine.scene.create("QuitPop");
    engine.scene.create("closeButton", &quit);
    EXPECT_EQ(engine.scene.findAll("closeButton").size(), 2u);
    // A path step searches all descendants of the one before, so closeButton is found although
    // frame lies between. The first step tells the two closeButtons apart.
    SceneObject* close = engine.scene.findPath("NewGamePop/closeButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->parent(), &frame);
    EXPECT_EQ(engine.scene.findPath("QuitPop/closeButton")->parent(), &quit);
    EXPECT_EQ(engine.scene.findPath("QuitPop/frame"), nullptr);
    EXPECT_EQ(engine.scene.findPath(""), nullptr);
    EXPECT_EQ(popup.find("QuitPop"), nullptr);
}

// activeSelf is the object's own flag, which a parent's change leaves alone, so the button comes
// back by itself when the panel does. An inactive parent also takes its children out of the draw
// order.
TEST_F(EngineTest, ActiveInHierarchyNeedsEveryAncestorActive) {
    auto& panel = engine.scene.create("panel");
    auto& button = engine.scene.create("button", &panel);
    panel.setActive(false);
    EXPECT_TRUE(button.activeSelf());
    EXPECT_FALSE(button.activeInHierarchy());
    EXPECT_EQ(engine.scene.drawOrder().size(), 0u);
    panel.setActive(true);
    EXPECT_TRUE(button.activeInHierarchy());
}

// The copy gets parts of its own with the same settings. Links inside the subtree must be
// redirected, the image's owner to the copy and the scroll content to the copied list, or using
// the copy would act on the template. Handlers stay behind, so a copied button needs its own.
TEST_F(EngineTest, CloneCopiesTheSubtreeAndPartsButNotHandlers) {
    auto& parent = engine.scene.create("CardParent");
    auto& prefab = engine.scene.create("cardPrefab");
    prefab.setLocalPosition({12, 34});
    prefab.setLocalScale({2, 2});
    prefab.setSize({120, 170});
    prefab.addImage().setColor({1, 0, 0, 0.5f});
    int clicks = 0;
    prefab.addButton().addListener([&] { ++clicks; });
    prefab.button()->setInteractable(false);
    auto& label = engine.scene.create("label", &prefab);
    label.addText().setText("A");
    prefab.addAnimator().addClip({"pulse", 1, false, nullptr});
    auto& list = engine.scene.create("list", &prefab);
    prefab.addScrollView().content = &list;
    prefab.addParticleSystem().settings.burstCount = 7;

    SceneObject& copy = engine.scene.clone(prefab, &parent);
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_EQ(copy.name, "cardPrefab");
    expectNear(copy.localPosition(), {12, 34});
    expectNear(copy.localScale(), {2, 2});
    expectNear(copy.size(), {120, 170});
    ASSERT_NE(copy.image(), nullptr);
    EXPECT_EQ(copy.image()->color().a, 0.5f);
    EXPECT_EQ(&copy.image()->owner(), &copy);
    ASSERT_NE(copy.button(), nullptr);
    EXPECT_FALSE(copy.button()->interactable());
    EXPECT_EQ(copy.button()->listenerCount(), 0u);
    ASSERT_NE(copy.find("label"), nullptr);
    EXPECT_NE(copy.find("label"), &label);
    EXPECT_EQ(copy.find("label")->text()->text(), "A");
    EXPECT_EQ(copy.scrollView()->content, copy.find("list")) << "content points into the copy";
    EXPECT_EQ(copy.particleSystem()->settings.burstCount, 7);
    copy.animator()->play("pulse");
    EXPECT_EQ(copy.animator()->currentClip(), "pulse");
    EXPECT_EQ(prefab.animator()->currentClip(), "");
    // Changing the copy leaves the template alone.
    copy.image()->setAlpha(1);
    EXPECT_EQ(prefab.image()->color().a, 0.5f);
}

// The copy is placed inside the very subtree being copied. Its own inner must be empty: a walk
// that also picked up the new child would copy the copy.
TEST_F(EngineTest, CloneIntoItsOwnSubtreeCopiesTheOriginalOnly) {
    auto& group = engine.scene.create("group");
    engine.scene.create("a", &group);
    auto& inner = engine.scene.create("inner", &group);
    SceneObject& copy = engine.scene.clone(group, &inner);
    EXPECT_EQ(copy.parent(), &inner);
    EXPECT_EQ(names(copy.children()), (std::vector<std::string>{"a", "inner"}));
    EXPECT_EQ(copy.find("inner")->childCount(), 0u);
}

TEST_F(EngineTest, DestroyDuringAFrameWaitsForItsEndAndHidesTheObjectAtOnce) {
    auto& figure = engine.scene.create("figure");
    std::vector<SceneObject*> cards;
    for (int i = 0; i < 5; ++i) cards.push_back(&engine.scene.create("card", &figure));
    int updates = 0;
    // An update that destroys every card, then keeps touching the (still allocated) objects.
    engine.scheduler.addUpdate(nullptr, [&] {
        // Only the first update may go on, since in a later frame the card pointers would dangle.
        if (updates++ != 0) return;
        for (SceneObject* c : cards) engine.scene.destroy(*c);
        for (SceneObject* c : cards) {
            EXPECT_TRUE(c->isDestroyed());
            EXPECT_FALSE(c->activeInHierarchy());
        }
        // A destroyed object is no longer found by name, though it still stands in its parent's
        // child list.
        EXPECT_EQ(engine.scene.find("card"), nullptr);
        EXPECT_EQ(figure.childCount(), 5u) << "memory goes at the end of the frame";
    });
    frames(1);
    EXPECT_EQ(figure.childCount(), 0u);
    // Destroying a parent after its children, and twice, is safe.
    auto& a = engine.scene.create("a");
    auto& b = engine.scene.create("b", &a);
    // An open dispatch holds back the freeing until endDispatch, so a is still usable for the
    // repeated destroy. The one root left at the end is figure.
    engine.scene.beginDispatch();
    engine.scene.destroy(b);
    engine.scene.destroy(a);
    engine.scene.destroy(a);
    engine.scene.endDispatch();
    EXPECT_EQ(engine.scene.find("a"), nullptr);
    EXPECT_EQ(engine.scene.roots().size(), 1u);
}

TEST_F(EngineTest, DrawnChangesBumpTheRevisionAndRepeatsDoNot) {
    auto& o = engine.scene.create("o");
    auto& image = o.addImage();
    auto& text = o.addText();
    text.setText("12:00");
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes{
        {"position",
         [&] {
             o.setLocalPosition({1, 2});
         }},
        {"rotation", [&] { o.setLocalRotation(5); }},
        {"scale",
         [&] {
             o.setLocalScale({2, 2});
         }},
        {"size",
         [&] {
             o.setSize({3, 3});
         }},
        {"active", [&] { o.setActive(false); }},
        {"colour",
         [&] {
             image.setColor({0, 0, 0, 1});
         }},
        {"text", [&] { text.setText("12:01"); }},
        {"order", [&] { engine.scene.create("p").setAsFirstSibling(); }},
    };
    // Each change is applied twice: the first must raise the revision, the second sets the same
    // value and must not. They run in list order, so colour and text change on an object already
    // inactive and still count. The order case is exempt from the repeat check because it creates
    // another object each time.
    for (const auto& change : changes) {
        const auto before = engine.scene.revision();
        change.apply();
        EXPECT_GT(engine.scene.revision(), before) << change.what;
        const auto after = engine.scene.revision();
        change.apply();
        if (std::string(change.what) != "order") {
            EXPECT_EQ(engine.scene.revision(), after) << change.what << " set again";
        }
    }
}

// World objects come first although world is created after both canvases. The canvases follow by
// rising sort order, -1 before 10, and the child comes after the canvas it belongs to.
TEST_F(EngineTest, CanvasesDrawBySortOrderAfterWorldObjects) {
    auto& top = engine.scene.create("top");
    top.addCanvas().setSortOrder(10);
    auto& bottom = engine.scene.create("bottom");
    bottom.addCanvas().setSortOrder(-1);
    engine.scene.create("world");
    engine.scene.create("child", &top);
    EXPECT_EQ(names(engine.scene.drawOrder()),
              (std::vector<std::string>{"world", "bottom", "top", "child"}));
}

struct ScaleCase {
    int width, height;
    Vec2 reference;
    float weight;
    float factor;
};

class CanvasScaleTest : public EngineTest, public ::testing::WithParamInterface<ScaleCase> {};

// Weight 0 takes the width ratio alone and 1 the height ratio alone; in between, their logarithms
// are blended. Ratios 2 and 1 at weight 0.5 give 2 to the power 0.5, about 1.414, where a plain
// average would give 1.5. When both ratios are 0.5 the weight makes no difference.
TEST_P(CanvasScaleTest, MatchesWidthOrHeightInLogSpace) {
    const auto& c = GetParam();
    EXPECT_NEAR(
        engine::Canvas::computeScaleFactor(
            {static_cast<float>(c.width), static_cast<float>(c.height)}, c.reference, c.weight),
        c.factor, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScaleCase{1920, 1080, {1920, 1080}, 0.5f, 1},
                                           ScaleCase{960, 540, {1920, 1080}, 0.3f, 0.5f},
                                           ScaleCase{3840, 1080, {1920, 1080}, 0, 2},
                                           ScaleCase{3840, 1080, {1920, 1080}, 1, 1},
                                           // twice as wide, same height, halfway: sqrt(2)
                                           ScaleCase{3840, 1080, {1920, 1080}, 0.5f, 1.41421f},
                                           ScaleCase{1080, 1920, {1080, 1920}, 0.7f, 1},
                                           ScaleCase{1080, 2340, {1080, 1920}, 0, 1}));

// At the reference a world unit covers 100 pixels. The card's (100, -50) times 0.01 is (1, -0.5),
// which lands at 960 + 100 = 1060 and 540 - 50 = 490. In the half-size window a unit covers 50
// pixels: 480 + 50 = 530 and 270 - 25 = 245.
TEST_F(EngineTest, CanvasMapsHundredCanvasUnitsToOneWorldUnitAtTheReference) {
    auto& ui = engine.scene.create("ui");
    auto& canvas = ui.addCanvas();
    auto& card = engine.scene.create("card", &ui);
    card.setLocalPosition({100, -50});
    EXPECT_NEAR(ui.localScale().x, 0.01f, 1e-6);
    expectNear(card.worldPosition(), {1, -0.5f});
    expectNear(engine.scene.worldToScreen(card.worldPosition()), {1060, 490});
    expectNear(ui.size(), {1920, 1080});
    // Half the window: the canvas keeps its layout, one canvas unit is half a pixel.
    engine.scene.setScreenSize(960, 540);
    EXPECT_NEAR(canvas.scaleFactor(), 0.5f, 1e-5);
    expectNear(card.worldPosition(), {1, -0.5f});
    expectNear(engine.scene.worldToScreen(card.worldPosition()), {530, 245});
    // A portrait window with a landscape reference matched on height shrinks the world.
    engine.scene.setScreenSize(1080, 1920);
    canvas.setMatchWeight(1);
    EXPECT_NEAR(canvas.scaleFactor(), 1920.0f / 1080, 1e-4);
    expectNear(engine.scene.screenToWorld(engine.scene.worldToScreen({2, 3})), {2, 3});
    // Moving the camera carries the canvases along and redraws.
    const auto before = engine.scene.revision();
    engine.scene.setCamera({{5, 1}, 5.4f});
    EXPECT_GT(engine.scene.revision(), before);
    expectNear(ui.worldPosition(), {5, 1});
    // The camera's position maps to the middle of the screen, which is 1080 x 1920 by now.
    expectNear(engine.scene.worldToScreen({5, 1}), {540, 960});
}

// A frame brings the device's screen size into the scene, so a turn shows only after the next one.
// The reference equals the new screen, so the factor is 1, and 10.8 world units spread over 1920
// canvas units give a scale of 0.005625.
TEST_F(EngineTest, FramesFollowTheDevicesScreen) {
    auto& ui = engine.scene.create("ui");
    auto& canvas = ui.addCanvas();
    canvas.setReferenceResolution({1080, 1920});
    device.requestOrientation(true);  // the local device turns its screen at once
    EXPECT_EQ(engine.scene.screenWidth(), 1920) << "the scene follows on the next frame";
    frames(1);
    EXPECT_EQ(engine.scene.screenWidth(), 1080);
    EXPECT_EQ(engine.scene.screenHeight(), 1920);
    EXPECT_NEAR(canvas.scaleFactor(), 1, 1e-5);
    EXPECT_NEAR(ui.localScale().x, 10.8f / 1920, 1e-7);
}

}  // namespace
