// Rasters read back through the window: a large picture, drawn in bands on several threads,
// comes out as Cairo draws it in one piece, see-through and opaque alike. And the copies the
// software renderer draws upright sprites from: made when asked for again, kept while drawn,
// gone with their raster or once idle, carrying their tint.

#include <cairo.h>

#include <cmath>
#include <memory>

#include "WindowFixture.h"
#include "frontend/sdl/CairoPainter.h"
#include "frontend/sdl/Rasteriser.h"

namespace {

// Draws pictures with known content, turns them into rasters and compares the resulting pixels or
// copy counts with what plain arithmetic or Cairo gives. The first test builds its own window and
// compares a whole frame; the others share a fixture whose window, rasteriser and white raster are
// made afresh for each test. Requests for sized copies build up state inside the rasteriser, and
// endFrame moves its clock, so the order and number of those calls is what the copy tests are
// about. Frames are read back before they are presented, since SDL leaves the back buffer
// undefined afterwards.
constexpr int kWidth = 1280, kHeight = 720;

// Shapes, a gradient, strokes and text across the whole picture, so that every band
// boundary cuts through something; see-through in places unless `opaque`.
engine::PicturePtr busyPicture(bool opaque) {
    auto picture = std::make_shared<engine::Picture>();
    picture->key = opaque ? "test/busy-opaque" : "test/busy";
    picture->width = kWidth;
    picture->height = kHeight;
    picture->opaque = opaque;
    // Captures the flag by value and changes nothing outside the painter, so several threads can
    // run it at once for different bands.
    picture->draw = [opaque](engine::Painter& p) {
        // The see-through variant leaves rows 500 to 719 without a ground, so strokes, circle and
        // text there lie partly on nothing. The opaque one covers all 720 rows with a gradient of
        // alpha 1, which is what makes its opaque flag true.
        p.rect(0, 0, kWidth, opaque ? kHeight : 500);  // else nothing under the bottom rows
        p.fill(engine::Paint::radial({500, 300}, 700,
                                     {{0, {1, 0.8f, 0.2f, 1}}, {1, {0.1f, 0.2f, 0.6f, 1}}}));
        for (int i = 0; i < 12; ++i) {
            p.moveTo({0, 60.0f * i});
            p.lineTo({kWidth, 60.0f * i + 300});
            p.stroke(engine::Paint::solid({0.9f, 0.1f, 0.3f, 0.6f}), 7);
        }
        p.circle({640, 360}, 250);
        p.fill(engine::Paint::solid({0.2f, 0.9f, 0.4f, opaque ? 1.0f : 0.5f}));
        p.text("Tripeaks", {640, 380}, 160, engine::Paint::solid({0, 0, 0, 1}),
               engine::TextAlign::Centre, true);
    };
    return picture;
}

TEST(Rasteriser, ALargePictureDrawnInBandsMatchesOneDrawnWhole) {
    // The drivers have to be chosen before the window starts SDL's video.
    sdltest::useHeadlessDrivers();
    sdl::Window window("rasteriser test", {kWidth, kHeight});
    sdl::Rasteriser rasteriser(window.renderer());
    for (bool opaque : {false, true}) {
        SCOPED_TRACE(opaque ? "opaque" : "see-through");
        const engine::PicturePtr picture = busyPicture(opaque);
        const sdl::Raster raster = rasteriser.picture(*picture, 1);
        ASSERT_NE(sdl::textureOf(raster), nullptr);
        ASSERT_EQ(raster.width, kWidth);
        ASSERT_EQ(raster.height, kHeight);
        // On black, a blended pixel shows its colour times its alpha, the same number Cairo stores
        // premultiplied: white at alpha 128 gives 128 both ways.
        SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(window.renderer());
        SDL_RenderCopy(window.renderer(), sdl::textureOf(raster), nullptr, nullptr);
        const auto frame = window.readPixels();
        SDL_RenderPresent(window.renderer());
        rasteriser.release(raster);

        // The same drawing on one Cairo surface; over black, premultiplied is what shows.
        cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
        // The inner block ends the painter's life before the Cairo context it draws with is
        // destroyed.
        cairo_t* cr = cairo_create(whole);
        {
            sdl::CairoPainter painter(cr);
            picture->draw(painter);
        }
        cairo_destroy(cr);
        cairo_surface_flush(whole);
        const unsigned char* data = cairo_image_surface_get_data(whole);
        const int stride = cairo_image_surface_get_stride(whole);
        int worst = 0, badRows = 0;
        for (int y = 0; y < kHeight; ++y) {
            int rowWorst = 0;
            for (int x = 0; x < kWidth; ++x) {
                // Cairo's stride is in bytes, so it is added to the byte pointer before the cast.
                // An ARGB32 pixel is a native 32-bit word with alpha in the top byte, then red,
                // green and blue.
                const auto want = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
                const sdltest::Rgb got = sdltest::pixelAt(frame, kWidth, x, y);
                const sdltest::Rgb expected{static_cast<int>((want >> 16) & 0xff),
                                            static_cast<int>((want >> 8) & 0xff),
                                            static_cast<int>(want & 0xff)};
                rowWorst = std::max({rowWorst, std::abs(got.r - expected.r),
                                     std::abs(got.g - expected.g), std::abs(got.b - expected.b)});
            }
            worst = std::max(worst, rowWorst);
            // The count of rows helps to read a failure: a few rows suggest a band boundary,
            // hundreds the drawing as a whole.
            badRows += rowWorst > 2 ? 1 : 0;
        }
        cairo_surface_destroy(whole);
        EXPECT_LE(worst, 2) << badRows << " rows differ";  // rounding of straight alpha
    }
}

// The key is the same for every colour. The test that makes a white and a green raster still
// expects two copies, so copies must be told apart by raster and not by key.
engine::PicturePtr plainPicture(engine::Color colour) {
    auto picture = std::make_shared<engine::Picture>();
    picture->key = "test/plain";
    picture->width = picture->height = 16;
    picture->opaque = colour.a >= 1;
    picture->draw = [colour](engine::Painter& p) {
        p.rect(0, 0, 16, 16);
        p.fill(engine::Paint::solid(colour));
    };
    return picture;
}

class SizedCopies : public ::testing::Test {
  protected:
    // Skipping here keeps the test body from running, as sized copies are expected only from the
    // software renderer.
    void SetUp() override {
        if (!window.softwareRenderer()) GTEST_SKIP() << "not the software renderer";
    }
    // Members are initialised in this order, so the drivers are set before the window opens, and
    // destroyed in reverse, so the rasteriser goes while its renderer still exists.
    bool ready = sdltest::useHeadlessDrivers();
    sdl::Window window{"sized copies test", {kWidth, kHeight}};
    sdl::Rasteriser rasteriser{window.renderer()};
    sdl::Raster raster = rasteriser.picture(*plainPicture({1, 1, 1, 1}), 1);
    static constexpr SDL_Color kWhite{255, 255, 255, 255};
};

TEST_F(SizedCopies, AreMadeWhenAskedForAgainAndKeptWhileDrawn) {
    EXPECT_EQ(rasteriser.sizedCopy(raster, 40, 30, kWhite), nullptr);  // once: not yet
    SDL_Texture* copy = rasteriser.sizedCopy(raster, 40, 30, kWhite);
    ASSERT_NE(copy, nullptr);
    // Runs for three times the idle limit. The same pointer each time shows that every request
    // restarts the idle count.
    for (std::uint64_t frame = 0; frame < 3 * sdl::Rasteriser::kCopyIdleFrames; ++frame) {
        rasteriser.endFrame();
        ASSERT_EQ(rasteriser.sizedCopy(raster, 40, 30, kWhite), copy);
    }
    EXPECT_EQ(rasteriser.sizedCopies(), 1u);
    // Asked for in one frame and the next is again enough.
    EXPECT_EQ(rasteriser.sizedCopy(raster, 41, 31, kWhite), nullptr);
    rasteriser.endFrame();
    EXPECT_NE(rasteriser.sizedCopy(raster, 41, 31, kWhite), nullptr);
}

// No request here is ever repeated. The widths run from 40 to 59 in white, and the second request
// keeps 40 x 30 but has alpha 0 to 19, never white's 255, so even frame 0 asks for two different
// copies.
TEST_F(SizedCopies, AreNotMadeForASizeOrTintThatChangesEveryFrame) {
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_EQ(rasteriser.sizedCopy(raster, 40 + frame, 30, kWhite), nullptr);
        EXPECT_EQ(rasteriser.sizedCopy(raster, 40, 30, SDL_Color{255, 255, 255, Uint8(frame)}),
                  nullptr);
        rasteriser.endFrame();
    }
    EXPECT_EQ(rasteriser.sizedCopies(), 0u);
}

TEST_F(SizedCopies, GoWithTheirRasterOrOnceIdle) {
    const sdl::Raster other = rasteriser.picture(*plainPicture({0, 1, 0, 1}), 1);
    // Each raster is listed twice because the first request only notes the wish and the second
    // makes the copy.
    for (const sdl::Raster& r : {raster, raster, other, other})
        rasteriser.sizedCopy(r, 40, 30, kWhite);
    ASSERT_EQ(rasteriser.sizedCopies(), 2u);
    rasteriser.release(other);
    EXPECT_EQ(rasteriser.sizedCopies(), 1u);
    // The copy outlives kCopyIdleFrames calls of endFrame and goes with the next one, hence the <=
    // in the loop.
    for (std::uint64_t frame = 0; frame <= sdl::Rasteriser::kCopyIdleFrames; ++frame) {
        EXPECT_EQ(rasteriser.sizedCopies(), 1u) << "after " << frame << " idle frames";
        rasteriser.endFrame();
    }
    EXPECT_EQ(rasteriser.sizedCopies(), 0u);
}

// The raster is white, so the expected colour is tint times alpha over 255: in the last case 255 *
// 51 / 255 = 51 for green and blue. No colour or alpha modulation is set on the copy, so the tint
// has to be in its pixels.
TEST_F(SizedCopies, CarryTheirTint) {
    struct Case {
        SDL_Color tint;
        sdltest::Rgb overBlack;
    };
    for (const Case& c :
         {Case{{255, 128, 0, 255}, {255, 128, 0}}, Case{{255, 255, 255, 128}, {128, 128, 128}},
          Case{{0, 255, 255, 51}, {0, 51, 51}}}) {
        rasteriser.sizedCopy(raster, 40, 30, c.tint);
        SDL_Texture* copy = rasteriser.sizedCopy(raster, 40, 30, c.tint);
        ASSERT_NE(copy, nullptr);
        SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(window.renderer());
        const SDL_Rect to{100, 100, 40, 30};
        // Without blending the alpha would be ignored, and the second case would read 255 instead
        // of 128.
        SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(window.renderer(), copy, nullptr, &to);
        const auto frame = window.readPixels();
        SDL_RenderPresent(window.renderer());
        // The middle of the 40 x 30 target, away from its edges.
        const sdltest::Rgb got = sdltest::pixelAt(frame, kWidth, 120, 115);
        EXPECT_TRUE(sdltest::near(got, c.overBlack, 2)) << testing::PrintToString(got);
    }
}

}  // namespace

namespace {

// A 200 x 200 picture: a solid rounded square inset by 20 with a hole of radius `hole` at its
// centre (0: none).
engine::PicturePtr roundedSquare(float hole) {
    auto picture = std::make_shared<engine::Picture>();
    picture->key = "test/rounded/" + std::to_string(hole);
    picture->width = picture->height = 200;
    picture->draw = [hole](engine::Painter& p) {
        p.roundedRect(20, 20, 160, 160, 30);
        if (hole > 0) {  // an arc the other way round cuts a hole
            // Moves to where the arc begins, (130, 100) for a hole of 30, so that no line joins
            // the square's outline to the hole.
            p.moveTo({100 + hole, 100});
            p.arc({100, 100}, hole, 360, 0);
            p.closePath();
        }
        p.fill(engine::Paint::solid({1, 1, 1, 1}));
    };
    return picture;
}

TEST_F(SizedCopies, ASolidPartIsOpaqueThroughoutAndMostOfThePicture) {
    const sdl::Raster raster = rasteriser.picture(*roundedSquare(0), 1);
    const SDL_Rect solid = rasteriser.solidPart(raster);
    // Half of the square is 12800 pixels. The rounded corners rule out all 25600, but the
    // full-width band between them, 160 x 100, already has 16000.
    EXPECT_GT(solid.w * solid.h, 160 * 160 / 2);
    void* pixels = nullptr;
    int pitch = 0;
    // The software renderer, which SetUp has made sure of, hands out the texture's own pixels
    // here; SDL in general promises a lock only for writing.
    ASSERT_EQ(SDL_LockTexture(sdl::textureOf(raster), nullptr, &pixels, &pitch), 0);
    int seeThrough = 0;
    for (int y = solid.y; y < solid.y + solid.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<unsigned char*>(pixels) + y * pitch);
        for (int x = solid.x; x < solid.x + solid.w; ++x) seeThrough += (row[x] >> 24) != 0xff;
    }
    SDL_UnlockTexture(sdl::textureOf(raster));
    EXPECT_EQ(seeThrough, 0);
    // Solid strips remain beside the hole, such as the 50 columns from 20 to 70, yet an empty
    // rectangle is expected. An empty answer therefore does not mean that no pixel is opaque.
    const SDL_Rect none = rasteriser.solidPart(rasteriser.picture(*roundedSquare(30), 1));
    EXPECT_TRUE(none.w <= 0 || none.h <= 0) << "a picture with a hole in its middle";
}

}  // namespace
