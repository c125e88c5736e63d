// The Flowers figure must read as four flowers: each one apart from the others, with
// its side petals parted so they read as petals rather than a block of cards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "rules/LayoutCatalog.h"

namespace {

using engine::Vec2;
using layouts::kCardHeight;
using layouts::kCardWidth;

// Felt between two cards along the axis where they are furthest apart (negative when
// they overlap).
float gapBetween(Vec2 a, Vec2 b) {
    return std::max(std::abs(a.x - b.x) - kCardWidth, std::abs(a.y - b.y) - kCardHeight);
}

constexpr int kFlowerCards = 8;

TEST(FlowersGeometry, FlowersStandApartAndTheirSidePetalsArePartedByFelt) {
    const auto& slots = layouts::flowersLayout().geometry.slots;
    for (int f = 0; f < 4; ++f) {
        const int b = kFlowerCards * f;
        for (int g = f + 1; g < 4; ++g)
            for (int p = b; p < b + kFlowerCards; ++p)
                for (int q = kFlowerCards * g; q < kFlowerCards * (g + 1); ++q)
                    EXPECT_GE(gapBetween(slots[p], slots[q]), 40) << p << " / " << q;
        // Upper side petals (b + 1, b + 2) above the lower ones (b + 4, b + 5).
        EXPECT_GE(gapBetween(slots[b + 1], slots[b + 4]), 20) << "flower " << f;
        EXPECT_GE(gapBetween(slots[b + 2], slots[b + 5]), 20) << "flower " << f;
    }
}

}  // namespace
