// What the window draws, read back from the renderer: transforms, tints, visibility, text,
// clipping, and that pictures are rasterised once however they move.

#include <atomic>
#include <functional>
#include <memory>

#include "WindowFixture.h"
#include "frontend/sdl/SceneRenderer.h"

namespace {

using engine::Color;
using engine::SceneObject;
using sdltest::pixelAt;
using sdltest::Rgb;

// The constructor tints the felt with these same bytes divided by 255, so an uncovered felt pixel
// reads back as this value, within the tolerance of near().
constexpr Rgb kFelt{26, 128, 51};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// A landscape canvas over the whole 640 x 360 window (a third of its 1920 x 1080 units a
// pixel) with felt and, at the centre, a 120 x 180 card whose left half is red and right half
// white, so that mirroring and rotation show. On screen the card is 40 x 60 pixels.
class SceneRendererTest : public sdltest::WindowTest {
  protected:
    // The member initialisers below have run by now, so the objects and the renderer exist before
    // this body fills them in.
    SceneRendererTest() {
        // No WindowLoop runs in these tests to pass the window's size on, so the scene is told it
        // here; the pixel positions in the tests rest on the resulting scale of 640 / 1920, one
        // third.
        engine.scene.setScreenSize(kWidth, kHeight);
        table.addCanvas().setReferenceResolution({1920, 1080});
        felt.setSize({1920, 1080});
        felt.addImage().setColor({26 / 255.f, 128 / 255.f, 51 / 255.f, 1});
        auto picture = std::make_shared<engine::Picture>();
        picture->key = "test/half-red-card";
        picture->width = 120;
        picture->height = 180;
        picture->draw = [this](engine::Painter& p) {
            // This counts calls of the draw function, which match the number of rasters while a
            // picture is small enough to be drawn in one piece. For a raster that may be split
            // into bands, ask the renderer's rasterisations() instead.
            ++cardDraws;
            p.rect(0, 0, 60, 180);
            p.fill(engine::Paint::solid({1, 0, 0, 1}));
            p.rect(60, 0, 60, 180);
            p.fill(engine::Paint::solid({1, 1, 1, 1}));
        };
        card.setSize({120, 180});
        card.addImage().setPicture(picture);
    }

    /// Draws the scene once and reads the frame back.
    std::vector<std::uint32_t> drawFrame() {
        return sdltest::drawAndRead(window, renderer, engine.scene);
    }
    Rgb at(int x, int y) { return pixelAt(drawFrame(), kWidth, x, y); }
    /// How many pixels (of every third row and column) of `kept` differ from the scene drawn
    /// whole by a renderer of its own.
    int differingFromAFreshDrawing(const std::vector<std::uint32_t>& kept) {
        sdl::SceneRenderer fresh(window.renderer());
        const auto drawn = sdltest::drawAndRead(window, fresh, engine.scene);
        int differing = 0;
        for (int y = 0; y < kHeight; y += 3) {
            for (int x = 0; x < kWidth; x += 3) {
                differing +=
                    sdltest::near(pixelAt(kept, kWidth, x, y), pixelAt(drawn, kWidth, x, y), 2) ? 0
                                                                                                : 1;
            }
        }
        return differing;
    }

    // The order of these members matters twice: the table must exist before its address is passed
    // as a parent, and the felt is created before the card so that the card, the later sibling, is
    // drawn on top of it.
    SceneObject& table = engine.scene.create("table");
    SceneObject& felt = engine.scene.create("felt", &table);
    SceneObject& card = engine.scene.create("card", &table);
    sdl::SceneRenderer renderer{window.renderer()};
    std::atomic<int> cardDraws = 0;  // a large raster is drawn in bands on several threads
};

TEST_F(SceneRendererTest, DrawsTheTableAndTheCardWhereTheSceneHasThem) {
    const auto frame = drawFrame();
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 5, 5), kFelt));
    // The 40 x 60 card round the centre (320, 180) covers x 300 to 340 and y 150 to 210. The
    // colour probes sit 10 pixels to either side of its middle, and the felt probes 5 pixels
    // outside its edges.
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 310, 180), kRed));
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 330, 180), kWhite));
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 345, 180), kFelt));  // right of the card
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 320, 215), kFelt));  // below it
}

TEST_F(SceneRendererTest, NegativeScaleMirrorsAndRotationTurnsCounterClockwise) {
    // The card mirrors about its own centre, so it covers the same pixels as before and just the
    // two colours change places.
    card.setLocalScale({-1, 1});
    EXPECT_TRUE(sdltest::near(at(310, 180), kWhite));
    EXPECT_TRUE(sdltest::near(at(330, 180), kRed));

    // A quarter turn counter-clockwise puts the card's left (red) half at the bottom and
    // makes it 60 wide and 40 tall.
    card.setLocalScale({1, 1});
    card.setLocalRotation(90);
    const auto frame = drawFrame();
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 320, 190), kRed));
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 320, 170), kWhite));
    // Turned, the card covers x 290 to 350 and y 160 to 200. Upright it would end at x 340 and
    // reach down to y 210, so this probe and the next one both fail if the shape did not turn
    // along with the colours.
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 345, 175), kWhite));
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 320, 205), kFelt));
}

TEST_F(SceneRendererTest, TintAndAlphaMultiplyThePicture) {
    card.image()->setColor({1, 1, 1, 0.5f});
    const Rgb half = at(330, 180);
    // Half of the white card over the felt gives about (140, 191, 153), for example (255 + 26) / 2
    // = 140 for red.
    EXPECT_TRUE(
        sdltest::near(half, {(255 + kFelt.r) / 2, (255 + kFelt.g) / 2, (255 + kFelt.b) / 2}))
        << half.r << "," << half.g << "," << half.b;
    // The probe is on the white half, where multiplying by the tint gives the tint itself; the red
    // half would come out black under pure blue.
    card.image()->setColor({0, 0, 1, 1});
    EXPECT_TRUE(sdltest::near(at(330, 180), {0, 0, 255}));
}

TEST_F(SceneRendererTest, HiddenDisabledAndTransparentObjectsAreNotDrawn) {
    // Each switch is put back before the next is tried, so the felt showing through can be
    // credited to a single cause.
    card.setActive(false);
    EXPECT_TRUE(sdltest::near(at(330, 180), kFelt));
    card.setActive(true);
    card.image()->setEnabled(false);
    EXPECT_TRUE(sdltest::near(at(330, 180), kFelt));
    card.image()->setEnabled(true);
    card.image()->setAlpha(0);
    EXPECT_TRUE(sdltest::near(at(330, 180), kFelt));
    // Hiding the parent takes the felt with it, although the felt itself is still active, and what
    // remains is the black the frame was cleared to.
    table.setActive(false);
    EXPECT_TRUE(sdltest::near(at(5, 5), {0, 0, 0}));
}

TEST_F(SceneRendererTest, LaterChildrenAreDrawnOverEarlierOnes) {
    SceneObject& cover = engine.scene.create("cover", &table);
    cover.setSize({30, 30});
    cover.addImage().setColor({0, 0, 1, 1});
    EXPECT_TRUE(sdltest::near(at(320, 180), {0, 0, 255}));
    // As first sibling the cover goes beneath the felt as well as the card. The probe lies right
    // on the card's red and white edge, where the exact colour is not certain, so the test asks
    // merely that it is no longer blue.
    cover.setAsFirstSibling();
    EXPECT_FALSE(sdltest::near(at(320, 180), {0, 0, 255}));
}

TEST_F(SceneRendererTest, APictureIsRasterisedOnceThroughAFlipAndAgainOnlyForARealChangeOfSize) {
    // These widths act out a card flip: it narrows to nothing, opens mirrored and comes back.
    // Neither the zero width nor the negative ones may cause a new raster or lose the one made for
    // the first frame.
    for (float x : {1.0f, 0.5f, 0.0f, -0.5f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        card.setLocalScale({x, 1});
        drawFrame();
    }
    card.setLocalPosition({300, -100});
    card.setLocalRotation(30);
    drawFrame();
    EXPECT_EQ(cardDraws, 1);

    // At 1.1 the card needs 44 x 66 pixels and is still drawn from the 40 x 60 raster. At 3 it
    // needs 120 x 180, too much to stretch, so a second raster is made.
    card.setLocalScale({1.1f, 1.1f});
    drawFrame();
    EXPECT_EQ(cardDraws, 1);
    card.setLocalScale({3, 3});
    drawFrame();
    EXPECT_EQ(cardDraws, 2);
    card.setLocalScale({1, 1});
    drawFrame();
    EXPECT_EQ(cardDraws, 2);  // the first raster is still kept
}

TEST_F(SceneRendererTest, APictureFarLargerThanTheScreenIsDrawnFromAFewScreensOfPixels) {
    drawFrame();  // the card at its own size first
    SceneObject& backdrop = engine.scene.create("backdrop", &table);
    backdrop.setSize({12000, 18000});  // 4000 x 6000 pixels on a 640 x 360 screen
    backdrop.addImage().setPicture(card.image()->picture());
    const auto frame = drawFrame();
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 100, 180), kRed));
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 540, 180), kWhite));
    EXPECT_EQ(cardDraws, 1);  // drawn from the raster that was there

    sdl::SceneRenderer fresh(window.renderer());  // an empty cache: the backdrop alone
    card.setActive(false);
    sdltest::drawAndRead(window, fresh, engine.scene);
    EXPECT_EQ(fresh.rasterisations(), 1u);
    EXPECT_LE(fresh.cache().bytes(), frontend::SceneWalk::kMaxRasterScreens * kWidth * kHeight * 4);
}

TEST_F(SceneRendererTest, ASoftPictureIsRasterisedWithItsFractionOfThePixels) {
    card.setSize({1200, 900});  // 400 x 300 pixels
    const auto frame = drawFrame();
    const std::size_t full = renderer.cache().bytes();
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 220, 180), kRed));

    auto soft = std::make_shared<engine::Picture>(*card.image()->picture());
    // The copy draws the same shapes but at another density, so it gets a key of its own and is
    // not mistaken for the original picture.
    soft->key = "test/half-red-card-soft";
    soft->rasterDensity = 0.25f;
    card.image()->setPicture(soft);
    sdl::SceneRenderer fresh(window.renderer());
    const auto softFrame = sdltest::drawAndRead(window, fresh, engine.scene);
    // A quarter of the pixels each way turns 400 x 300 into 100 x 75, a sixteenth of the bytes.
    // The check settles for a tenth because raster sizes are rounded.
    EXPECT_LE(fresh.cache().bytes() * 10, full);  // a sixteenth, give or take a class
    // The card spans x 120 to 520 with its edge at 320. These probes are 100 pixels from that
    // edge, well clear of the blur that stretching a coarse raster brings.
    EXPECT_TRUE(sdltest::near(pixelAt(softFrame, kWidth, 220, 180), kRed));
    EXPECT_TRUE(sdltest::near(pixelAt(softFrame, kWidth, 420, 180), kWhite));
}

TEST_F(SceneRendererTest, APictureReachingPastTheScreenShowsTheRightPartOfItself) {
    // 1000 x 600 pixels with the red-white edge 150 pixels right of the centre: the picture
    // runs past the screen on every side.
    card.setSize({3000, 1800});
    // 450 units are 150 pixels, so the picture's centre and its colour edge lie at x 470, and the
    // picture spans x -30 to 970 and y -120 to 480.
    card.setLocalPosition({450, 0});
    auto frame = drawFrame();
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 2, 2), kRed));
    // This probe and the next are 6 pixels to either side of the edge at 470, so a visible part
    // that is cut out or stretched wrongly shows up as a swapped colour. The two corner probes
    // check that the screen is covered to its ends.
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 464, 180), kRed));
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 476, 180), kWhite));
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 637, 357), kWhite));

    card.setLocalScale({-1, 1});  // mirrored, and the edge now 150 pixels left of the centre
    // The centre and the edge are now at x 170, with the picture spanning -330 to 670. A renderer
    // that picked the visible part without regard to mirroring would show the wrong side here.
    card.setLocalPosition({-450, 0});
    frame = drawFrame();
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 2, 2), kWhite));
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 164, 180), kWhite));
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 176, 180), kRed));
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 637, 357), kRed));
}

TEST_F(SceneRendererTest, WhatAnOpaqueFullScreenPictureHidesIsNeitherRasterisedNorDrawn) {
    auto picture = std::make_shared<engine::Picture>();
    picture->key = "test/blue-cover";
    picture->width = 16;
    picture->height = 9;
    picture->draw = [](engine::Painter& p) {
        p.rect(0, 0, 16, 9);
        p.fill(engine::Paint::solid({0, 0, 1, 1}));
    };
    picture->opaque = true;
    SceneObject& cover = engine.scene.create("cover", &table);
    cover.setSize({1920, 1080});
    cover.addImage().setPicture(picture);
    EXPECT_TRUE(sdltest::near(at(320, 180), {0, 0, 255}));
    // The first frame was drawn with the cover already in place, so the card's picture has not
    // been needed yet.
    EXPECT_EQ(cardDraws, 0);
    // An idle moment makes what was hidden ready, once, without drawing it.
    EXPECT_EQ(renderer.prepareHidden(engine.scene), 1u);
    EXPECT_EQ(cardDraws, 1);
    // The second call finds the card's raster in the cache and has nothing left to make, so
    // repeating it while idle costs no drawing.
    EXPECT_EQ(renderer.prepareHidden(engine.scene), 0u);
    const std::size_t covered = renderer.cache().size();  // the card's and the cover's
    cover.setActive(false);
    EXPECT_TRUE(sdltest::near(at(310, 180), kRed));
    // The card appears from the raster that prepareHidden() made, so uncovering it does not have
    // to wait for rasterising.
    EXPECT_EQ(cardDraws, 1);
    EXPECT_EQ(renderer.cache().size(), covered - 1);  // the cover's raster is let go
    cover.setActive(true);

    // Each of these lets something beneath show, so everything is drawn.
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a picture not known to be opaque",
         [&] {
             auto unmarked = std::make_shared<engine::Picture>(*picture);
             unmarked->key = "test/blue-cover-unmarked";
             unmarked->opaque = false;
             cover.image()->setPicture(unmarked);
         }},
        {"partly transparent", [&] { cover.image()->setAlpha(0.99f); }},
        {"a pixel short of an edge",
         [&] {
             // Three units are one pixel, which leaves a single column at the left of the screen
             // uncovered; that is enough to make the objects beneath count as visible.
             cover.setLocalPosition({3, 0});
         }},
        {"turned a little", [&] { cover.setLocalRotation(1); }},
        {"inside a scroll view",
         [&] {
             SceneObject& viewport = engine.scene.create("viewport", &table);
             viewport.setSize({1920, 1080});
             viewport.addScrollView().content = &cover;
             // This case has to stay last: the loop restores the picture, alpha, position and
             // rotation, but not the parent, so a case after it would still run inside the scroll
             // view.
             cover.setParent(&viewport);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cover.image()->setPicture(picture);
        cover.image()->setAlpha(1);
        cover.setLocalPosition({0, 0});
        cover.setLocalRotation(0);
        c.change();
        // A fresh renderer has an empty cache, so the card's counter rises by one if the card is
        // drawn and stays put if it was skipped as hidden. With the shared renderer a kept raster
        // would hide the difference.
        sdl::SceneRenderer fresh(window.renderer());
        const int before = cardDraws;
        sdltest::drawAndRead(window, fresh, engine.scene);
        EXPECT_EQ(cardDraws, before + 1);
    }
}

TEST_F(SceneRendererTest, TextIsDrawnInItsColourAndAlignedInItsRectangle) {
    card.setActive(false);
    SceneObject& label = engine.scene.create("label", &table);
    label.setSize({1200, 150});
    engine::Text& text = label.addText();
    text.setText("WWWWWW");
    text.setFontSize(120);
    text.setColor({1, 1, 0, 1});
    // Finds the leftmost and rightmost columns holding yellow within rows 160 to 199, inside the
    // label's 155 to 205. With no yellow at all it returns {640, -1}, which the ASSERT_LT on the
    // first result catches. The wide tolerance lets in pixels that smoothing has darkened a
    // little.
    auto yellowColumns = [&](const std::vector<std::uint32_t>& frame) {
        int first = kWidth, last = -1;
        for (int x = 0; x < kWidth; ++x) {
            for (int y = 160; y < 200; ++y) {
                if (sdltest::near(pixelAt(frame, kWidth, x, y), {255, 255, 0}, 40)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return std::pair{first, last};
    };
    auto [first, last] = yellowColumns(drawFrame());
    ASSERT_LT(first, last);
    EXPECT_NEAR((first + last) / 2.0, 320, 4);  // centred by default

    text.setAlignment(engine::TextAlign::Left);
    std::tie(first, last) = yellowColumns(drawFrame());
    EXPECT_NEAR(first, 320 - 200, 4);  // against the rectangle's left side (1200 units / 3)
    text.setAlignment(engine::TextAlign::Right);
    std::tie(first, last) = yellowColumns(drawFrame());
    EXPECT_NEAR(last, 320 + 200, 4);
}

TEST_F(SceneRendererTest, ScrollViewContentIsClippedToItsViewport) {
    card.setActive(false);
    SceneObject& viewport = engine.scene.create("viewport", &table);
    viewport.setSize({300, 300});  // 100 x 100 pixels round the centre
    SceneObject& content = engine.scene.create("content", &viewport);
    content.setSize({900, 900});
    // The content would cover x 170 to 470 and y 30 to 330 if it were not clipped, so the blue it
    // paints reaches well past both felt probes.
    content.addImage().setColor({0, 0, 1, 1});
    viewport.addScrollView().content = &content;
    const auto frame = drawFrame();
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 320, 180), {0, 0, 255}));
    // The viewport covers x 270 to 370 and y 130 to 230. This probe is 5 pixels inside its corner,
    // and the next two are 5 pixels outside its right and top sides.
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 365, 225), {0, 0, 255}));
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 375, 180), kFelt));
    EXPECT_TRUE(sdltest::near(pixelAt(frame, kWidth, 320, 125), kFelt));
}

TEST_F(SceneRendererTest, LiveParticlesAreDrawnAsSpritesInTheirColour) {
    card.setActive(false);
    SceneObject& burst = engine.scene.create("burst", &table);
    engine::ParticleSystem& particles = burst.addParticleSystem();
    particles.settings.burstCount = 30;
    particles.settings.size = 30;
    particles.settings.speedMin = particles.settings.speedMax = 1;
    particles.settings.color = {1, 0, 1, 1};
    particles.play();
    // No engine frame runs between play() and the drawing, so the burst must have put its
    // particles out during play() itself.
    ASSERT_FALSE(particles.particles().empty());
    EXPECT_TRUE(sdltest::near(at(320, 180), {255, 0, 255}, 40));
    particles.clear();
    EXPECT_TRUE(sdltest::near(at(320, 180), kFelt));
}

TEST_F(SceneRendererTest, WhatLiesUnderADimmingBackdropIsDrawnAsItStandsWhetherKeptOrNot) {
    if (!window.softwareRenderer()) GTEST_SKIP() << "kept only on the software renderer";
    auto dim = std::make_shared<engine::Picture>();
    dim->key = "test/dim";
    dim->width = dim->height = 16;
    dim->draw = [](engine::Painter&) {};
    dim->plain = Color{0, 0, 0, 1};
    SceneObject& backdrop = engine.scene.create("backdrop", &table);
    backdrop.setSize({6000, 6000});
    backdrop.addImage().setPicture(dim);
    backdrop.image()->setColor({1, 1, 1, 0.5f});
    SceneObject& top = engine.scene.create("top", &table);
    top.setSize({120, 180});
    top.addImage().setPicture(card.image()->picture());
    // Every frame or every third: the card on top moves, the backdrop fades in, the card
    // under it moves.
    const std::function<void(int)> changes[] = {
        [&](int frame) {
            top.setLocalPosition({frame * 30.0f - 600, 0});
        },
        [&](int frame) {
            backdrop.image()->setColor({1, 1, 1, 0.1f * frame});
        },
        [&](int frame) {
            backdrop.image()->setColor({1, 1, 1, 0.1f * (frame / 3)});
        },
        [&](int frame) {
            card.setLocalPosition({frame * 150.0f - 600, 0});
        },
        [&](int frame) {
            card.setLocalPosition({frame / 3 * 150.0f, 0});
        },
    };
    for (const auto& change : changes) {
        for (int frame = 0; frame < 9; ++frame) {
            SCOPED_TRACE(testing::Message()
                         << "change " << (&change - changes) << ", frame " << frame);
            change(frame);
            EXPECT_EQ(differingFromAFreshDrawing(drawFrame()), 0);
        }
    }
}

TEST_F(SceneRendererTest, AFramePaintedOnlyWhereItChangedMatchesOneDrawnWhole) {
    SceneObject& other = engine.scene.create("other", &table);
    other.setSize({120, 180});
    other.addImage().setPicture(card.image()->picture());
    other.setLocalPosition({60, 30});
    // Each over a few frames, some holding still for a frame or two (turned or cut sprites
    // are then drawn from copies): a move, quarter and odd turns, a fade, a card hidden and
    // shown, the two cards trading places in the drawing order, a card half off the screen.
    const std::function<void(int)> changes[] = {
        [&](int frame) {
            card.setLocalPosition({frame * 45.0f - 300, frame * 10.0f});
        },
        [&](int frame) { card.setLocalRotation(frame < 3 ? 90.0f * frame : 270.0f); },
        [&](int frame) { other.setLocalRotation(frame / 2 * 33.0f); },
        [&](int frame) {
            other.image()->setColor({1, 1, 1, 1 - 0.15f * frame});
        },
        [&](int frame) { other.setActive(frame % 3 != 1); },
        [&](int frame) {
            if (frame % 2 == 1) other.setSiblingIndex(0);
            if (frame % 2 == 0) card.setSiblingIndex(0);
            felt.setSiblingIndex(0);
        },
        [&](int frame) {
            card.setLocalPosition({940.0f - frame * 10, 0});
        },
    };
    for (const auto& change : changes) {
        for (int frame = 0; frame < 6; ++frame) {
            SCOPED_TRACE(testing::Message()
                         << "change " << (&change - changes) << ", frame " << frame);
            change(frame);
            EXPECT_EQ(differingFromAFreshDrawing(drawFrame()), 0);
        }
    }
}

}  // namespace
