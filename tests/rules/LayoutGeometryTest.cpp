// The slots of the six layouts: the figures must show who covers whom, in both
// arrangements, keep the stock row clear and fit the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "rules/LayoutCatalog.h"
#include "rules/LayoutGeometry.h"

namespace {

using engine::Vec2;
using layouts::kCardHeight;
using layouts::kCardWidth;

struct Overlap {
    float width, height;
    float area() const { return width * height; }
};

Overlap overlap(Vec2 a, Vec2 b) {
    return {std::max(0.0f, kCardWidth - std::abs(a.x - b.x)),
            std::max(0.0f, kCardHeight - std::abs(a.y - b.y))};
}

constexpr float kCardArea = kCardWidth * kCardHeight;

// Every position that lies under `card`, directly or through other covered cards.
std::set<int> buriedUnder(const layouts::CoveringTable& table, int card) {
    std::set<int> found;
    std::vector<int> todo = table.covers(card);
    while (!todo.empty()) {
        const int p = todo.back();
        todo.pop_back();
        if (!found.insert(p).second) continue;
        for (int q : table.covers(p)) todo.push_back(q);
    }
    return found;
}

class Geometry : public testing::TestWithParam<int> {
  protected:
    const layouts::LayoutData& layout() const { return *layouts::layoutByNumber(GetParam()); }
    const layouts::LayoutGeometry& geometry() const { return layout().geometry; }
    int n() const { return layout().cardTurnCheck(); }
    // The landscape slots and the portrait ones (the stock row well below the figure).
    std::vector<layouts::LayoutGeometry::Slots> bothArrangements() const {
        return {geometry().slotsFor({}, false), geometry().slotsFor({true, -1000}, false)};
    }
};

// A coverer lies over at least a quarter of the card's width and a third of its height,
// so the player sees which cards hold a card down. (A quarter, not a third: the Pyramid's
// eight-card row must span most of a portrait phone's width.)
TEST_P(Geometry, EveryCovererClearlyOverlapsWhatItCovers) {
    for (const auto& slots : bothArrangements())
        for (int card = 0; card < n(); ++card)
            for (int coverer : layout().table.coveredBy(card)) {
                const Overlap o = overlap(slots[card], slots[coverer]);
                EXPECT_GE(o.width, kCardWidth / 4) << coverer << " over " << card;
                EXPECT_GE(o.height, kCardHeight / 3) << coverer << " over " << card;
            }
}

// A card may lie over a card it does not cover only when that card is buried under it
// anyway (it can only turn face up after this one has gone); anything else would show
// a card that looks covered but is not, or the other way round.
TEST_P(Geometry, UnrelatedCardsBarelyTouch) {
    for (const auto& slots : bothArrangements())
        for (int upper = 0; upper < n(); ++upper) {
            const std::set<int> buried = buriedUnder(layout().table, upper);
            for (int lower = 0; lower < upper; ++lower) {
                if (buried.contains(lower)) continue;
                const Overlap o = overlap(slots[lower], slots[upper]);
                EXPECT_LE(o.area(), 0.02f * kCardArea) << upper << " over " << lower;
            }
        }
}

// Portrait keeps the figure unspread (a tall phone is only as wide as the widest row), centred with its top edge at 0; the stock row, on either hand, is no wider than
// the figure, with the stock a pile beside the open pile, and moves to the height asked
// for, taking the deck point along.
TEST_P(Geometry, PortraitKeepsTheFigureTightAndTheStockRowUnderIt) {
    const layouts::LayoutGeometry& g = geometry();
    const auto& figure = g.portraitFigureBounds;
    EXPECT_NEAR(figure.top, 0, 1e-3);
    EXPECT_NEAR(figure.left + figure.right, 0, 1e-3);
    // Never spread sideways as the landscape figure is.
    float landscapeLeft = 1e9f, landscapeRight = -1e9f;
    for (int p = 0; p < n(); ++p) {
        landscapeLeft = std::min(landscapeLeft, g.slots[p].x);
        landscapeRight = std::max(landscapeRight, g.slots[p].x);
    }
    EXPECT_LE(figure.right - figure.left, landscapeRight - landscapeLeft + kCardWidth + 1e-3);
    const auto& piles = g.portraitPileBounds;
    EXPECT_GE(piles.left, figure.left);
    EXPECT_LE(piles.right, figure.right);
    for (bool left : {false, true}) {
        const auto slots = g.slotsFor({true, -900}, left);
        const Vec2 openPile = slots[layouts::kOpenPileSlot];
        EXPECT_EQ(openPile.y, -900);
        EXPECT_EQ(openPile.x > 0, !left);
        for (int p = n(); p <= 50; ++p) {
            EXPECT_LE(std::abs(slots[p].x - slots[50].x), 40) << p;
            EXPECT_EQ(overlap(slots[p], openPile).area(), 0) << p;
            EXPECT_EQ(overlap(slots[p], {-slots[p].x, slots[p].y}).area(), 0) << p;
        }
        for (int p = 0; p < n(); ++p) EXPECT_EQ(slots[p], g.portraitSlots[p]) << p;
    }
    EXPECT_EQ(g.deckPointFor({true, -900}), (Vec2{0, -900}));
    EXPECT_EQ(g.boundsFor({true, -900}).bottom, piles.bottom - 900);
}

// The stock and the open pile, on either hand, lie clear of every layout card.
TEST_P(Geometry, StockRowIsClearOfTheLayoutOnBothHands) {
    for (int pile = n(); pile < layouts::kSlotCount; ++pile) {
        const Vec2 right = geometry().slots[pile];
        const Vec2 left{-right.x, right.y};
        for (int card = 0; card < n(); ++card) {
            EXPECT_EQ(overlap(right, geometry().slots[card]).area(), 0) << pile << "/" << card;
            EXPECT_EQ(overlap(left, geometry().slots[card]).area(), 0) << pile << "/" << card;
        }
    }
}

// The stock is one pile with 50 on top and the open pile sits beside it; the mirrored
// row does not run into the right-handed one either.
TEST_P(Geometry, StockIsAPileBesideTheOpenPile) {
    const auto& slots = geometry().slots;
    const Vec2 top = slots[50];
    const Vec2 openPile = slots[layouts::kOpenPileSlot];
    EXPECT_GT(top.x, 0);
    EXPECT_GT(openPile.x, 0);
    for (int p = n(); p <= 50; ++p) {
        EXPECT_LE(std::abs(slots[p].x - top.x), 40) << p;
        EXPECT_LE(std::abs(slots[p].y - top.y), 40) << p;
        EXPECT_EQ(overlap(slots[p], openPile).area(), 0) << p;
        EXPECT_EQ(overlap(slots[p], {-slots[p].x, slots[p].y}).area(), 0) << p;
        EXPECT_EQ(overlap(slots[p], {-openPile.x, openPile.y}).area(), 0) << p;
    }
    EXPECT_EQ(overlap(openPile, {-openPile.x, openPile.y}).area(), 0);
    // Same place in every layout, so the draw-a-card hint beside it needs no moving.
    EXPECT_EQ(top, layouts::tripeaksLayout().geometry.slots[50]);
    EXPECT_EQ(openPile, layouts::tripeaksLayout().geometry.slots[layouts::kOpenPileSlot]);
}

// The bounding box holds every card of every slot, mirrors included, and lies inside
// the 1920 x 1080 reference; the layout cards are centred on x = 0, about which the
// draw-a-card hint is mirrored.
TEST_P(Geometry, FitsTheReferenceCanvasCentred) {
    const auto& b = geometry().bounds;
    EXPECT_GE(b.left, -960);
    EXPECT_LE(b.right, 960);
    EXPECT_GE(b.bottom, -540);
    EXPECT_LE(b.top, 540);
    float left = 1e9f, right = -1e9f;
    for (int p = 0; p < layouts::kSlotCount; ++p) {
        const Vec2 s = geometry().slots[p];
        for (float x : {s.x, p >= n() ? -s.x : s.x}) {
            EXPECT_GE(x - kCardWidth / 2, b.left) << p;
            EXPECT_LE(x + kCardWidth / 2, b.right) << p;
        }
        EXPECT_GE(s.y - kCardHeight / 2, b.bottom) << p;
        EXPECT_LE(s.y + kCardHeight / 2, b.top) << p;
        if (p < n()) {
            left = std::min(left, s.x);
            right = std::max(right, s.x);
        }
    }
    EXPECT_NEAR(left + right, 0, 1);
    const Vec2 deck = geometry().deckPoint;
    EXPECT_LE(std::abs(deck.x) + kCardWidth / 2, 960);
    EXPECT_LE(std::abs(deck.y) + kCardHeight / 2, 540);
}

// What the play area's canvas (1920 x 1080 reference) shows of itself on a screen, in
// canvas units, with its scaler's match weight.
Vec2 visibleCanvas(float screenWidth, float screenHeight, float weight) {
    const float scale =
        engine::Canvas::computeScaleFactor({screenWidth, screenHeight}, {1920, 1080}, weight);
    return {screenWidth / scale, screenHeight / scale};
}

// Landscape matches the height (weight 1) on screens from 3:2 to 21:9 (the scene is
// letterboxed into those shapes). The table's place between the bars, and portrait's size,
// are the scene's to choose (tests/screens/ScreenFitTest.cpp), so here the landscape table
// need only be small enough.
TEST_P(Geometry, FitsLandscapeScreens) {
    const auto& b = geometry().bounds;
    for (const float width : {1620.0f, 2520.0f}) {
        const Vec2 visible = visibleCanvas(width, 1080, 1);
        EXPECT_LE(std::max(-b.left, b.right), visible.x / 2) << width;
        EXPECT_LE(b.top - b.bottom, visible.y) << width;
    }
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, Geometry, testing::Range(0, layouts::kLayoutCount),
                         [](const auto& info) {
                             return std::string(layouts::layoutByNumber(info.param)->name);
                         });

}  // namespace
