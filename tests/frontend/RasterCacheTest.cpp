// The rasters kept between frames: past its budget the cache lets the least recently used go
// first, never one the frame at hand uses, and one unused for long goes whatever the budget.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/core/RasterCache.h"

namespace {

using frontend::Raster;
using frontend::RasterCache;

// Rasters of 10 x 10 pixels (400 bytes), named by their handle.
class CountingMaker : public frontend::RasterMaker {
  public:
    Raster picture(const engine::Picture&, float) override { return {}; }
    Raster text(const engine::Text&, float) override { return {}; }
    bool textHasColour() const override { return false; }
    void release(const Raster& raster) override { released.push_back(raster.handle); }
    std::vector<std::uintptr_t> released;
};

constexpr Raster raster(std::uintptr_t handle) {
    return {handle, 10, 10};
}

TEST(RasterCache, PastItsBudgetTheLeastRecentlyUsedGoFirstButNeverOneOfThisFrame) {
    CountingMaker maker;
    RasterCache cache(maker, 3 * 400, 600);
    cache.insert("b", raster(2));  // frame 1
    cache.insert("a", raster(1));
    cache.endFrame();
    cache.insert("c", raster(3));  // frame 2
    cache.endFrame();
    cache.find("a");  // frame 3: "b" is now the oldest
    cache.insert("d", raster(4));
    cache.insert("e", raster(5));
    cache.endFrame();
    EXPECT_EQ(maker.released, (std::vector<std::uintptr_t>{2, 3}));
    EXPECT_EQ(cache.bytes(), 3u * 400);

    // All of them in one frame: over the budget, and kept.
    for (const char* key : {"a", "d", "e"}) cache.find(key);
    cache.insert("f", raster(6));
    cache.endFrame();
    EXPECT_EQ(cache.size(), 4u);
}

TEST(RasterCache, ARasterUnusedForLongGoesAndOneInsertedOverAnotherFreesIt) {
    CountingMaker maker;
    RasterCache cache(maker, 1 << 20, 2);
    cache.insert("clock 0:01", raster(1));
    cache.insert("label", raster(2));
    cache.insert("label", raster(3));  // made again: the old raster goes at once
    EXPECT_EQ(maker.released, (std::vector<std::uintptr_t>{2}));
    for (int frame = 0; frame < 4; ++frame) {  // the clock not used since the first
        cache.find("label");
        cache.endFrame();
    }
    EXPECT_EQ(maker.released, (std::vector<std::uintptr_t>{2, 1}));
    ASSERT_NE(cache.find("label"), nullptr);
    EXPECT_EQ(cache.find("label")->handle, 3u);
    EXPECT_EQ(cache.insert("nothing", {}), nullptr);  // no raster is not kept
    EXPECT_EQ(cache.size(), 1u);
}

}  // namespace
