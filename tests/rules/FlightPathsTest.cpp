// The flights of played cards to the open pile and the spin tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/Spline.h"
#include "rules/FlightPaths.h"
#include "rules/LayoutCatalog.h"
#include "rules/LayoutGeometry.h"

namespace {

using engine::Vec2;

// Distance from p to the endless line through a and b: the cross product divided by the length of
// the line's direction. For a at (0, 0), b at (4, 0) and p at (1, 3) it is 12 / 4 = 3. The points
// a and b must differ.
float distanceToLine(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    return std::abs(d.x * (p.y - a.y) - d.y * (p.x - a.x)) / d.length();
}

struct Hand {
    int layout;
    bool leftHanded;
};

// Landscape, and portrait with the stock row as far below the figure as a tall phone has it.
const layouts::Arrangement kArrangements[] = {{}, {true, -1900}};

class Flight : public testing::TestWithParam<Hand> {};

// Each layout card flies from its own slot to the open pile of the current hand along
// a visible arc, and the whole card stays over the table all the way (a portrait table
// is no wider than its widest row).
TEST_P(Flight, ArcsFromTheSlotToTheOpenPileOverTheTable) {
    const auto [number, leftHanded] = GetParam();
    const layouts::LayoutData& layout = *layouts::layoutByNumber(number);
    for (const layouts::Arrangement& arrangement : kArrangements) {
        SCOPED_TRACE(arrangement.portrait ? "portrait" : "landscape");
        const layouts::LayoutGeometry::Slots slots =
            layout.geometry.slotsFor(arrangement, leftHanded);
        const layouts::LayoutGeometry::Bounds table = layout.geometry.boundsFor(arrangement);
        const Vec2 pile = slots[layouts::kOpenPileSlot];

        const auto paths = layouts::flightPaths(layout, arrangement, leftHanded);
        ASSERT_EQ(std::ssize(paths), layout.cardTurnCheck());
        for (int p = 0; p < std::ssize(paths); ++p) {
            SCOPED_TRACE("position " + std::to_string(p));
            ASSERT_EQ(paths[p].size(), 5u);
            EXPECT_EQ(paths[p], layouts::flightPath(layout, arrangement, p, leftHanded));

            const engine::Spline curve(paths[p]);
            EXPECT_NEAR((curve.start() - slots[p]).length(), 0, 0.5);
            EXPECT_NEAR((curve.end() - pile).length(), 0, 0.5);
            float bow = 0;
            for (int i = 0; i <= 50; ++i) {
                const Vec2 at = curve.at(i / 50.0f);
                EXPECT_GE(at.x - layouts::kCardWidth / 2, table.left - 1) << i;
                EXPECT_LE(at.x + layouts::kCardWidth / 2, table.right + 1) << i;
                EXPECT_GE(at.y - layouts::kCardHeight / 2, table.bottom - 1) << i;
                EXPECT_LE(at.y + layouts::kCardHeight / 2, table.top + 1) << i;
                bow = std::max(bow, distanceToLine(at, slots[p], pile));
            }
            const float length = (pile - slots[p]).length();
            EXPECT_GE(bow, 0.1f * length);
            EXPECT_LE(bow, 0.4f * length);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, Flight,
                         testing::Values(Hand{0, false}, Hand{0, true}, Hand{1, false},
                                         Hand{1, true}, Hand{2, false}, Hand{2, true},
                                         Hand{3, false}, Hand{3, true}, Hand{4, false},
                                         Hand{4, true}, Hand{5, false}, Hand{5, true}),
                         [](const auto& info) {
                             // Test names must be unique, so the hand is added to the layout's
                             // name, as in TripeaksLeft.
                             return std::string(layouts::layoutByNumber(info.param.layout)->name) +
                                    (info.param.leftHanded ? "Left" : "Right");
                         });

TEST(Flight, OnlyLayoutCardsHavePaths) {
    const layouts::LayoutData& tripeaks = layouts::tripeaksLayout();
    EXPECT_TRUE(layouts::flightPath(tripeaks, {}, -1, false).empty());
    EXPECT_TRUE(layouts::flightPath(tripeaks, {}, 28, false).empty());  // first stock card
    EXPECT_TRUE(layouts::flightPath(tripeaks, {}, 51, false).empty());
}

// One entry per layout card, 0 to 2 turns, and every count in use so the flights differ.
TEST(SpinTables, OneEntryPerLayoutCardWithVariedTurns) {
    for (const layouts::LayoutData* layout : layouts::allLayouts()) {
        const std::vector<int>& spins = layout->spinTurns;
        EXPECT_EQ(std::ssize(spins), layout->cardTurnCheck()) << layout->name;
        EXPECT_TRUE(std::ranges::all_of(spins, [](int s) { return s >= 0 && s <= 2; }));
        EXPECT_EQ(std::set<int>(spins.begin(), spins.end()), (std::set<int>{0, 1, 2}))
            << layout->name;
    }
}

}  // namespace
