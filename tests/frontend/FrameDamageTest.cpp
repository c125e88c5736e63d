// What a back end keeping its last frame paints again: nothing for the same list, the old and
// new boxes of what moved, came, went or changed places, everything after a change of size or
// of the rasters, or when told that the frame is gone.

#include <gtest/gtest.h>

#include "frontend/core/FrameDamage.h"

namespace {

using frontend::DrawItem;
using frontend::DrawList;
using frontend::FrameDamage;
using frontend::PixelRect;

const frontend::Raster kCard{1, 10, 10};
const frontend::Raster kBack{2, 10, 10};

// A 200 x 100 screen and one item a 10 x 10 square at each of `at` (pixels), in that order.
DrawList squares(std::initializer_list<std::pair<const frontend::Raster*, float>> at) {
    DrawList list;
    list.width = 200;
    list.height = 100;
    list.placements.push_back({nullptr, {}, engine::Affine2{1, 0, 0, -1, 0, 50}});
    for (auto [raster, x] : at) {
        list.items.push_back(DrawItem{0, raster, false, std::nullopt, list.sprites.size(), 1});
        list.sprites.push_back({{x, -5}, {x + 10, 5}, {1, 1, 1, 1}});
    }
    return list;
}

TEST(FrameDamage, PaintsWhatChangedAndOnlyThat) {
    struct Case {
        const char* what;
        DrawList next;
        PixelRect damaged;
    };
    const Case cases[] = {
        {"nothing changed", squares({{&kCard, 20}, {&kBack, 100}}), {}},
        {"one moved", squares({{&kCard, 20}, {&kBack, 120}}), {99, 44, 131, 56}},
        {"one went", squares({{&kCard, 20}}), {99, 44, 111, 56}},
        {"one came", squares({{&kCard, 20}, {&kBack, 100}, {&kCard, 60}}), {59, 44, 71, 56}},
        {"one changed its raster", squares({{&kCard, 20}, {&kCard, 100}}), {99, 44, 111, 56}},
        {"two traded places", squares({{&kBack, 100}, {&kCard, 20}}), {19, 44, 31, 56}},
    };
    for (const Case& c : cases) {
        FrameDamage damage;
        EXPECT_EQ(damage.update(squares({{&kCard, 20}, {&kBack, 100}}), 2),
                  (PixelRect{0, 0, 200, 100}));
        EXPECT_EQ(damage.update(c.next, 2), c.damaged) << c.what;
    }
}

TEST(FrameDamage, PaintsEverythingWhenTheFrameMayBeGone) {
    FrameDamage damage;
    const PixelRect whole{0, 0, 200, 100};
    damage.update(squares({{&kCard, 20}}), 2);
    EXPECT_EQ(damage.update(squares({{&kCard, 20}}), 3), whole) << "a raster was made";
    damage.forget();
    EXPECT_EQ(damage.update(squares({{&kCard, 20}}), 3), whole) << "forgotten";
    damage.update(squares({{&kCard, 20}}), 3);
    damage.paintAgain({5, 5, 9, 9});
    EXPECT_EQ(damage.update(squares({{&kCard, 20}}), 3), (PixelRect{5, 5, 9, 9})) << "asked for";
    EXPECT_TRUE(damage.update(squares({{&kCard, 20}}), 3).empty()) << "only once";
    DrawList wider = squares({{&kCard, 20}});
    wider.width = 300;
    EXPECT_EQ(damage.update(wider, 3), (PixelRect{0, 0, 300, 100})) << "resized";
}

}  // namespace
