// The Cairo painter checked on real pixels: shapes land where the picture units say,
// holes cut by reversed arcs stay open, clips hold, gradients run the right way and
// text is aligned on its ink.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "art/Catalog.h"
#include "frontend/sdl/CairoPainter.h"

namespace {

// An image surface painted by `draw` at `scale` pixels per unit.
class Canvas {
  public:
    Canvas(int w, int h, double scale, const std::function<void(engine::Painter&)>& draw)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {
        cairo_t* cr = cairo_create(surface_);
        cairo_scale(cr, scale, scale);
        sdl::CairoPainter painter(cr);
        draw(painter);
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
    }
    ~Canvas() { cairo_surface_destroy(surface_); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    struct Pixel {
        int a, r, g, b;  // premultiplied, 0..255
    };
    Pixel at(int x, int y) const {
        const unsigned char* row =
            cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        const auto v = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xff),
                static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)};
    }
    /// Leftmost and rightmost columns with any ink.
    std::pair<int, int> inkColumns() const {
        int left = -1, right = -1;
        for (int x = 0; x < cairo_image_surface_get_width(surface_); ++x) {
            for (int y = 0; y < cairo_image_surface_get_height(surface_); ++y) {
                if (at(x, y).a > 60) {
                    if (left < 0) left = x;
                    right = x;
                    break;
                }
            }
        }
        return {left, right};
    }

  private:
    cairo_surface_t* surface_;
};

const engine::Paint kBlack = engine::Paint::solid({0, 0, 0, 1});

TEST(CairoPainter, CardFacesRasteriseWithRoundCornersAndSuitInk) {
    const art::Catalog catalog;
    const auto& faces = catalog.faceSets().front().card;
    // Ace of hearts (value 26) at twice the picture size.
    Canvas ace(240, 336, 2, [&](engine::Painter& p) { faces[26]->draw(p); });
    EXPECT_EQ(ace.at(0, 0).a, 0) << "the rounded corner is transparent";
    EXPECT_EQ(ace.at(120, 20).a, 255) << "the paper is opaque";
    const auto centre = ace.at(120, 168);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 60);  // red ink in the middle of the big pip
    // Ace of spades: dark ink in the same place.
    Canvas spade(240, 336, 2, [&](engine::Painter& p) { faces[0]->draw(p); });
    EXPECT_LT(spade.at(120, 168).r, 60);
    EXPECT_EQ(spade.at(120, 168).a, 255);
}

TEST(CairoPainter, ReversedArcCutsAHoleAndClipsHold) {
    Canvas ring(100, 100, 1, [](engine::Painter& p) {
        p.circle({50, 50}, 40);
        p.moveTo({65, 50});
        p.arc({50, 50}, 15, 360, 0);
        p.closePath();
        p.fill(kBlack);
    });
    EXPECT_EQ(ring.at(50, 50).a, 0);
    EXPECT_EQ(ring.at(50, 25).a, 255);

    Canvas clipped(100, 100, 1, [](engine::Painter& p) {
        p.save();
        p.rect(0, 0, 50, 100);
        p.clip();
        p.rect(0, 0, 100, 100);
        p.fill(kBlack);
        p.restore();
        p.rect(90, 90, 10, 10);  // the clip ends with restore()
        p.fill(kBlack);
    });
    EXPECT_EQ(clipped.at(25, 50).a, 255);
    EXPECT_EQ(clipped.at(75, 50).a, 0);
    EXPECT_EQ(clipped.at(95, 95).a, 255);
}

TEST(CairoPainter, GradientsRunFromFirstStopToLast) {
    const std::vector<engine::ColorStop> stops{{0, {0, 0, 0, 1}}, {1, {1, 1, 1, 1}}};
    Canvas linear(100, 10, 1, [&](engine::Painter& p) {
        p.rect(0, 0, 100, 10);
        p.fill(engine::Paint::linear({0, 0}, {100, 0}, stops));
    });
    EXPECT_LT(linear.at(2, 5).r, 20);
    EXPECT_GT(linear.at(97, 5).r, 235);
    Canvas radial(100, 100, 1, [&](engine::Painter& p) {
        p.rect(0, 0, 100, 100);
        p.fill(engine::Paint::radial({50, 50}, 50, stops));
    });
    EXPECT_LT(radial.at(50, 50).r, 20);
    EXPECT_GT(radial.at(50, 1).r, 230);
}

TEST(CairoPainter, BackgroundsAreMarkedOpaqueAndCoverEveryPixel) {
    // The window skips whatever an opaque picture hides, so a pixel it leaves see-through
    // would show stale frame contents. Odd raster sizes keep the edges off whole units.
    const art::Catalog catalog;
    for (const auto* list : {&catalog.backgroundsLandscape(), &catalog.backgroundsPortrait()}) {
        for (const engine::PicturePtr& picture : *list) {
            SCOPED_TRACE(picture->key);
            EXPECT_TRUE(picture->opaque);
            const int w = static_cast<int>(std::ceil(picture->width * 0.137f));
            const int h = static_cast<int>(std::ceil(picture->height * 0.137f));
            Canvas canvas(w, h, 1, [&](engine::Painter& p) {
                p.scale(static_cast<float>(w) / picture->width,
                        static_cast<float>(h) / picture->height);
                picture->draw(p);
            });
            int seeThrough = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) seeThrough += canvas.at(x, y).a < 255 ? 1 : 0;
            }
            EXPECT_EQ(seeThrough, 0);
        }
    }
}

TEST(CairoPainter, TextIsAlignedOnItsInk) {
    struct Case {
        engine::TextAlign align;
        float x;
    };
    for (const Case c : {Case{engine::TextAlign::Left, 20}, Case{engine::TextAlign::Centre, 100},
                         Case{engine::TextAlign::Right, 180}}) {
        Canvas canvas(200, 60, 1, [&](engine::Painter& p) {
            p.text("10", {c.x, 45}, 40, kBlack, c.align, true);
        });
        const auto [left, right] = canvas.inkColumns();
        ASSERT_GE(left, 0) << "no ink";
        switch (c.align) {
            case engine::TextAlign::Left:
                EXPECT_NEAR(left, c.x, 1.5);
                break;
            case engine::TextAlign::Centre:
                EXPECT_NEAR((left + right) / 2.0, c.x, 1.5);
                break;
            case engine::TextAlign::Right:
                EXPECT_NEAR(right, c.x, 1.5);
                break;
        }
    }
}

}  // namespace
