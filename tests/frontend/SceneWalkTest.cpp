// The scene walk against a back end that only counts the texts it is asked to rasterise: what
// is placed and what is painted, and how a text's colour reaches the screen where a back end
// can tint a raster and where it cannot.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/core/SceneWalk.h"
#include "support/BareEngine.h"

namespace {

using engine::Color;
using engine::SceneObject;
using frontend::DrawList;
using frontend::SceneWalk;

// Hands out numbered rasters without drawing anything, so a test can tell from `texts` how often
// the walk needed a new text raster.
class RecordingMaker : public frontend::RasterMaker {
  public:
    explicit RecordingMaker(bool textHasColour) : textHasColour_(textHasColour) {}

    frontend::Raster picture(const engine::Picture& picture, float scale) override {
        // The size is cut down to whole pixels: a 16 x 16 picture at a scale of 0.33 gives 5 x 5.
        return next(static_cast<int>(picture.width * scale),
                    static_cast<int>(picture.height * scale));
    }
    frontend::Raster text(const engine::Text& text, float) override {
        // Every call is recorded, repeats included, so the length of `texts` is the number of text
        // rasters made.
        texts.push_back(text.text());
        return next(200, 60);
    }
    bool textHasColour() const override { return textHasColour_; }
    void release(const frontend::Raster&) override {}

    std::vector<std::string> texts;

  private:
    // Counts up before use, so the first handle is 1 and no raster made here equals the empty
    // `Raster{}`, whose handle is 0.
    frontend::Raster next(int width, int height) { return {++made_, width, height}; }
    bool textHasColour_;
    std::uintptr_t made_ = 0;
};

// A landscape canvas over a 640 x 360 screen (a third of its 1920 x 1080 units a pixel).
class SceneWalkTest : public ::testing::Test {
  protected:
    SceneWalkTest() {
        bare.engine.scene.setScreenSize(640, 360);
        table.addCanvas().setReferenceResolution({1920, 1080});
    }
    /// The items painted for `object` in `list`.
    static std::vector<frontend::DrawItem> itemsOf(const DrawList& list,
                                                   const SceneObject& object) {
        std::vector<frontend::DrawItem> found;
        for (const frontend::DrawItem& item : list.items) {
            // An item names its object only through the index of its placement, so it has to be
            // looked up in the list it came from. Objects are compared by address, as several may
            // share a name.
            if (list.placements[item.placement].object == &object) found.push_back(item);
        }
        return found;
    }
    static bool placed(const DrawList& list, const SceneObject& object) {
        for (const frontend::Placement& p : list.placements) {
            if (p.object == &object) return true;
        }
        return false;
    }

    // The order matters: `scene` refers into `bare`, and `table` is created through `scene`, so
    // each must be declared after the one it needs.
    BareEngine bare;
    engine::Scene& scene = bare.engine.scene;
    SceneObject& table = scene.create("table");
};

TEST_F(SceneWalkTest, WhatTakesAPressIsPlacedAndOnlyWhatShowsIsPainted) {
    // The dump reads the placements: a hit area without a picture and a card seen edge-on
    // are still where a press would find them, though nothing of them is painted.
    struct Case {
        const char* what;
        bool placed, painted;
        // A plain function pointer is enough because the lambdas below capture nothing; each gets
        // the object it is to set up as its argument.
        void (*arrange)(SceneObject&);
    };
    const Case cases[] = {
        {"a group of its own", false, false, [](SceneObject&) {}},
        {"a hit area", true, false, [](SceneObject& o) { o.addButton(); }},
        {"an overlay", true, true,
         [](SceneObject& o) {
             o.addImage().setColor({0, 0, 0, 0.5f});
         }},
        {"a transparent overlay", true, false,
         [](SceneObject& o) {
             o.addImage().setColor({0, 0, 0, 0});
         }},
        {"a card seen edge-on", true, false,
         [](SceneObject& o) {
             o.addImage();
             o.addButton();
             // No width but full height: the image is opaque by default here, so only the scale
             // keeps it from being painted.
             o.setLocalScale({0, 1});
         }},
    };
    RecordingMaker maker(false);
    SceneWalk walk(maker);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& object = scene.create(c.what, &table);
        object.setSize({300, 300});
        c.arrange(object);
        const DrawList& list = walk.walk(scene, SceneWalk::Covered::Skipped);
        EXPECT_EQ(placed(list, object), c.placed);
        EXPECT_EQ(itemsOf(list, object).size(), c.painted ? 1u : 0u);
        // The object stays in the scene for the rest of the test, so it is switched off to keep it
        // out of the next case's walk.
        object.setActive(false);
    }
}

TEST_F(SceneWalkTest, ATextsColourIsItsTintOrPartOfItsRasterWhereTheBackEndCannotTint) {
    struct Case {
        bool textHasColour;
        std::size_t rastersAfterRecolouring;
        Color tintAfterRecolouring;
    };
    // With tinting, the raster made for red serves blue too: one raster, and the tint is blue at
    // 0.5. Without it, red and blue each need their own, so two, and the tint is white with only
    // the opacity of 0.5 left in it.
    for (const Case& c : {Case{false, 1, {0, 0, 1, 0.5f}}, Case{true, 2, {1, 1, 1, 0.5f}}}) {
        SCOPED_TRACE(c.textHasColour ? "a canvas" : "textures");
        SceneObject& label = scene.create("label", &table);
        label.setSize({600, 180});
        engine::Text& text = label.addText();
        text.setText("Score");
        text.setColor({1, 0, 0, 0.5f});
        // A new maker and walk for each case, so the count starts at zero and no raster is carried
        // over from the other kind of back end.
        RecordingMaker maker(c.textHasColour);
        SceneWalk walk(maker);
        walk.walk(scene, SceneWalk::Covered::Skipped);
        walk.endFrame();
        // Only the hue changes; the opacity stays at 0.5, so a second raster can be due to nothing
        // but the colour.
        text.setColor({0, 0, 1, 0.5f});
        const DrawList& list = walk.walk(scene, SceneWalk::Covered::Skipped);
        EXPECT_EQ(maker.texts.size(), c.rastersAfterRecolouring);
        const std::vector<frontend::DrawItem> items = itemsOf(list, label);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(list.spritesOf(items[0])[0].tint, c.tintAfterRecolouring);
        // Left active, this label would be walked in the next case as well and could add its own
        // text to that maker's count.
        label.setActive(false);
    }
}

TEST_F(SceneWalkTest, APlainColourPictureIsFilledInItsColourUnderTheTintAndNeverRasterised) {
    struct Case {
        Color plain;
        std::size_t items;
        Color fill;
        bool opaque;
    };
    // The fill is the plain colour times the image's colour, channel by channel: 0.2, 0.4, 0.6, 1
    // times 0.5 gives 0.1, 0.2, 0.3, 0.5. The resulting alpha of 0.5 makes the item not opaque,
    // though the picture alone would be.
    const Case cases[] = {
        {{0.2f, 0.4f, 0.6f, 1}, 1, {0.1f, 0.2f, 0.3f, 0.5f}, false},
        {{0, 0, 0, 0}, 0, {}, false},  // a see-through hit area shows nothing
    };
    RecordingMaker maker(false);
    SceneWalk walk(maker);
    for (const Case& c : cases) {
        SceneObject& backdrop = scene.create("backdrop", &table);
        backdrop.setSize({6000, 6000});
        auto picture = std::make_shared<engine::Picture>();
        // Both cases use this key with different plain colours in the same walk, so what is
        // painted has to follow the picture's own colour, not its key.
        picture->key = "plain";
        picture->width = picture->height = 16;
        // Draws nothing, so the colour expected below can only come from `plain`.
        picture->draw = [](engine::Painter&) {};
        picture->plain = c.plain;
        backdrop.addImage().setPicture(picture);
        backdrop.image()->setColor({0.5f, 0.5f, 0.5f, 0.5f});
        const DrawList& list = walk.walk(scene, SceneWalk::Covered::Skipped);
        const std::vector<frontend::DrawItem> items = itemsOf(list, backdrop);
        // Stops the test on a mismatch, so `items[0]` below is never read from an empty vector.
        ASSERT_EQ(items.size(), c.items);
        if (c.items > 0) {
            // A plain fill has no raster to point to; its colour is carried by the sprite's tint
            // alone.
            EXPECT_EQ(items[0].raster, nullptr);
            EXPECT_EQ(items[0].opaque, c.opaque);
            const Color tint = list.spritesOf(items[0])[0].tint;
            EXPECT_FLOAT_EQ(tint.r, c.fill.r);
            EXPECT_FLOAT_EQ(tint.g, c.fill.g);
            EXPECT_FLOAT_EQ(tint.b, c.fill.b);
            EXPECT_FLOAT_EQ(tint.a, c.fill.a);
        }
        // The walk is shared by both cases, so this is a running total: neither the painted
        // picture nor the see-through one may have caused a raster.
        EXPECT_EQ(walk.rasterisations(), 0u);
        backdrop.setActive(false);
    }
}

}  // namespace
