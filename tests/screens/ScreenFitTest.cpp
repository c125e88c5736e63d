// The table, the bars and the New Game popup at window sizes and shapes from a tall phone
// to a wide monitor, in both orientation settings and on either hand: nothing the player
// needs leaves the screen, the cards stay between the bars, the layout fills the screen's
// width in portrait (just under the top bar, the stock row just above the bottom bar) and
// the height between the bars in landscape, and the layout-name banner shows on bare felt.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "controller/LayoutModes.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "frontend/headless/ScreenRects.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "scene/GameApp.h"
#include "screens/LayoutNameManager.h"
#include "screens/orientationDetector.h"
#include "screens/ScreenRectChecks.h"
#include "support/GameHarness.h"

namespace {

using headless::ScreenRect;
using headless::ScreenRects;
using namespace screen_checks;

struct Size {
    int width, height;
};

// 9:21 and 9:16 phones held either way, 16:9, 21:9 and 32:9 screens, and the smallest and
// largest windows.
constexpr Size kSizes[] = {{1080, 2520}, {720, 1680}, {360, 640}, {1080, 1920}, {640, 360},
                           {1280, 720},  {2520, 1080}, {3840, 1080}, {320, 480}, {3840, 2160}};

// The widest row of a portrait layout against the screen's width, and the height a
// landscape layout spans against the room between the bars.
constexpr float kPortraitWidthShare = 0.94f;
constexpr float kLandscapeHeightShare = 0.8f;
// Portrait: the most felt between the layout and the top bar, and between the stock row
// and the bottom bar, as a share of the screen's width.
constexpr float kPortraitEdgeGap = 0.05f;
ScreenRect extent(const std::vector<ScreenRect>& rects) {
    ScreenRect all{"extent", 1e9f, 1e9f, -1e9f, -1e9f};
    for (const ScreenRect& r : rects) {
        all.left = std::min(all.left, r.left);
        all.right = std::max(all.right, r.right);
        all.bottom = std::min(all.bottom, r.bottom);
        all.top = std::max(all.top, r.top);
    }
    return all;
}

class ScreenFit : public ::testing::TestWithParam<int> {
  protected:
    ScreenFit() { h.dealLayout(GetParam()); }

    // The player switches hands in the settings: the record first, then the layout.
    void hand(bool left) {
        gameManagerScript& gm = h.gm();
        gm.gameTempValueSave.LeftHandMode = left ? 1 : 0;
        LayoutModes::with(gm, GetParam(), [left](auto& mode, auto&) { mode.LeftHandMode(left); });
    }

    // The banner's name picture, once it has popped in.
    ScreenRect banner() {
        h.gm().LayoutNameManagerScript->showName(GetParam());
        h.advance(0.5);
        const ScreenRect name = rectOf(std::string("LayoutNameBanner/") +
                                       h.gm().LayoutNameManagerScript->Layouts[GetParam()]->name);
        h.advance(2);  // gone again
        return name;
    }

    void orient(bool portrait) {
        gameManagerScript& gm = h.gm();
        gm.gameTempValueSave.orientation = portrait ? 1 : 0;
        portrait ? gm.orientationScript->portraitOperations()
                 : gm.orientationScript->landscpeOperations();
    }

    void resize(Size size) {
        h.app().localDevice()->setScreenSize(size.width, size.height);
        h.advance(0.1);
    }

    ScreenRects rects() const { return ScreenRects::of(h.app().engine(), h.gm()); }

    // The screen rectangle of a named object (a bar), through the same measure.
    ScreenRect rectOf(const std::string& name) const {
        engine::SceneObject& object = h.object(name);
        const engine::Scene& scene = h.app().engine().scene;
        const engine::Vec2 a = scene.worldToScreen(object.localToWorld(object.size() * -0.5f));
        const engine::Vec2 b = scene.worldToScreen(object.localToWorld(object.size() * 0.5f));
        return {name, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                std::max(a.y, b.y)};
    }

    void expectAllInside(const ScreenRects& r, const std::string& where) {
        for (const ScreenRect& card : r.cards)
            EXPECT_TRUE(inside(card, r.area)) << where << ": card " << describe(card);
        for (const ScreenRect& button : r.buttons)
            EXPECT_TRUE(inside(button, r.area)) << where << ": button " << describe(button);
    }

    GameHarness h;
};

TEST_P(ScreenFit, EveryCardAndButtonOnScreenAndTheLayoutFillsItsRoom) {
    const int layout = GetParam();
    const int layoutCards = h.gm().cardTurnCheck;
    for (const bool left : {false, true}) {
        hand(left);
        for (const bool portrait : {true, false}) {
            orient(portrait);
            for (const Size size : kSizes) {
                resize(size);
                std::ostringstream where;
                where << (portrait ? "portrait " : "landscape ") << (left ? "left-handed " : "")
                      << size.width << "x" << size.height << " layout " << layout;
                const ScreenRects table = rects();
                const ScreenRect screen{"screen", 0, 0, static_cast<float>(size.width),
                                        static_cast<float>(size.height)};
                ASSERT_TRUE(inside(table.area, screen)) << where.str();
                expectAllInside(table, where.str());

                // Cards stay between the bars' inner edges.
                const ScreenRect top = rectOf(portrait ? "TopHudPortrait" : "TopHudLandscape");
                const ScreenRect bottom = rectOf("HudDownAnchor");
                const ScreenRect cards = extent(table.cards);
                EXPECT_LE(cards.top, top.bottom + kSlack) << where.str();
                EXPECT_GE(cards.bottom, bottom.top - kSlack) << where.str();
                // The felt covers the whole screen, as in a window started at this size.
                const ScreenRect felt =
                    rectOf(portrait ? "BackgroundPortrait" : "BackgroundLandscape");
                EXPECT_TRUE(inside(screen, felt)) << where.str() << ": felt " << describe(felt);
                // The bottom bar's strip reaches both sides of the screen, letterboxed or not.
                const ScreenRect strip = rectOf("HudDownStrip");
                EXPECT_LE(strip.left, kSlack) << where.str();
                EXPECT_GE(strip.right, screen.right - kSlack) << where.str();

                std::vector<ScreenRect> layoutRects, pileRects;
                for (const ScreenRect& r : table.cards) {
                    (std::stoi(r.name) < layoutCards ? layoutRects : pileRects).push_back(r);
                }
                const ScreenRect rows = extent(layoutRects);
                const ScreenRect piles = extent(pileRects);
                const float areaWidth = table.area.right - table.area.left;
                if (portrait) {
                    EXPECT_GE((rows.right - rows.left) / areaWidth, kPortraitWidthShare)
                        << where.str();
                    // The layout under the top bar, the stock row below it just above the
                    // bottom bar, in the thumb's reach.
                    EXPECT_LE(top.bottom - rows.top, kPortraitEdgeGap * areaWidth) << where.str();
                    EXPECT_LE(piles.top, rows.bottom) << where.str();
                    EXPECT_LE(piles.bottom - bottom.top, kPortraitEdgeGap * areaWidth)
                        << where.str();
                } else {
                    EXPECT_GE((cards.top - cards.bottom) / (top.bottom - bottom.top),
                              kLandscapeHeightShare)
                        << where.str();
                }

                // The banner shows on the felt, over no card, inside the scene.
                const ScreenRect name = banner();
                EXPECT_TRUE(inside(name, table.area)) << where.str() << ": " << describe(name);
                for (const ScreenRect& card : rects().cards)
                    EXPECT_FALSE(overlaps(name, card))
                        << where.str() << ": banner " << describe(name) << " over card "
                        << describe(card);

                ASSERT_TRUE(h.press("NewGameButton")) << where.str();
                h.advance(1);
                expectAllInside(rects(), where.str() + " New Game popup");
                ASSERT_TRUE(h.press("NewGamePop/closeButton")) << where.str();
                h.advance(1);
            }
        }
    }
}

// Turning the screen, or a portrait window changing shape, moves the slots (the stock row
// follows the bottom bar): the cards of the deal in play follow at once, or, while a card
// flies or cards shake, as soon as they are done.
TEST_P(ScreenFit, TheCardsFollowTheirSlotsWhenTheTableIsRearranged) {
    gameManagerScript& gm = h.gm();
    const auto expectOnSlots = [&](const std::string& where, bool openPile = true) {
        const std::vector<int>& stock = gm.SideCardList;
        for (int i = 0; i < std::ssize(stock); ++i) {
            const engine::Vec2 slot =
                gm.GameCardPosition[50 - (std::ssize(stock) - 1 - i)]->worldPosition();
            EXPECT_LT((gm.cards[stock[i]]->object().worldPosition() - slot).length(), 1e-3)
                << where << ": stock card " << stock[i];
        }
        for (int p = 0; p < gm.cardTurnCheck; ++p) {
            if (gm.topCardsOpenStatus[p] != 0) continue;
            const engine::Vec2 slot = gm.GameCardPosition[p]->worldPosition();
            EXPECT_LT((gm.cards[p]->object().worldPosition() - slot).length(), 1e-3)
                << where << ": layout card " << p;
        }
        if (!openPile) return;
        const engine::Vec2 pile = gm.GameCardPosition[51]->worldPosition();
        EXPECT_LT((gm.cards[gm.UndoList.back()]->object().worldPosition() - pile).length(), 1e-3)
            << where << ": open pile";
    };
    ASSERT_TRUE(h.clickCard(gm.SideCardList.back()));
    h.advance(1);
    // A draw set off in landscape, the screen turned while it flies.
    ASSERT_TRUE(h.clickCard(gm.SideCardList.back()));
    orient(true);
    resize({360, 640});
    h.advance(1);  // the drawn card lands, the cards it passed over stop their nudge
    expectOnSlots("turned to portrait");
    resize({720, 1680});
    expectOnSlots("a taller portrait window");
    hand(true);
    h.advance(0.1);
    // The open pile's top stays where it was until the next card lands on the new side.
    expectOnSlots("left-handed", false);
    orient(false);
    resize({1280, 720});
    expectOnSlots("back to landscape");
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, ScreenFit, ::testing::Range(0, 6));

}  // namespace
