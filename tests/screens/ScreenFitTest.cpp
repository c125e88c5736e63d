// The table, the bars and the New Game popup at window sizes and shapes from a tall phone
// to a wide monitor, in both orientation settings: nothing the player needs leaves the
// screen, the cards stay between the bars, and the layout fills the screen's width in
// portrait and the height between the bars in landscape.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "controller/gameManagerScript.h"
#include "frontend/headless/ScreenRects.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "scene/GameApp.h"
#include "screens/orientationDetector.h"
#include "support/GameHarness.h"

namespace {

using headless::ScreenRect;
using headless::ScreenRects;

struct Size {
    int width, height;
};

// 9:21 and 9:16 phones, a 16:9 and a 21:9 screen, and the smallest and largest windows.
constexpr Size kSizes[] = {{1080, 2520}, {360, 640}, {1280, 720},
                           {2520, 1080}, {320, 480}, {3840, 2160}};

// The widest row of a portrait layout against the screen's width, and the height a
// landscape layout spans against the room between the bars.
constexpr float kPortraitWidthShare = 0.85f;
constexpr float kLandscapeHeightShare = 0.8f;
constexpr float kSlack = 0.5f;  // pixels of rounding

std::string describe(const ScreenRect& r) {
    std::ostringstream out;
    out << r.name << " [" << r.left << ", " << r.bottom << ", " << r.right << ", " << r.top << "]";
    return out.str();
}

bool inside(const ScreenRect& r, const ScreenRect& area) {
    return r.left >= area.left - kSlack && r.right <= area.right + kSlack &&
           r.bottom >= area.bottom - kSlack && r.top <= area.top + kSlack;
}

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
    for (const bool portrait : {true, false}) {
        orient(portrait);
        for (const Size size : kSizes) {
            resize(size);
            std::ostringstream where;
            where << (portrait ? "portrait " : "landscape ") << size.width << "x" << size.height;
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

            std::vector<ScreenRect> layoutRects;
            for (const ScreenRect& r : table.cards) {
                if (std::stoi(r.name) < layoutCards) layoutRects.push_back(r);
            }
            const ScreenRect rows = extent(layoutRects);
            const float areaWidth = table.area.right - table.area.left;
            if (portrait) {
                EXPECT_GE((rows.right - rows.left) / areaWidth, kPortraitWidthShare)
                    << where.str() << " layout " << layout;
            } else {
                EXPECT_GE((cards.top - cards.bottom) / (top.bottom - bottom.top),
                          kLandscapeHeightShare)
                    << where.str() << " layout " << layout;
            }

            ASSERT_TRUE(h.press("NewGameButton")) << where.str();
            h.advance(1);
            expectAllInside(rects(), where.str() + " New Game popup");
            ASSERT_TRUE(h.press("NewGamePop/closeButton")) << where.str();
            h.advance(1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, ScreenFit, ::testing::Range(0, 6));

}  // namespace
