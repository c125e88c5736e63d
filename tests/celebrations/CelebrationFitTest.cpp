// Every celebration on screens from a tall phone to a wide monitor, in both orientation
// settings: from the first card to the last moment, no card leaves the felt between the
// bars of the part of the screen the scene takes, and the finished figure fills a good part
// of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "celebrations/CelebrationRig.h"
#include "celebrations/SmileyAnimationController.h"
#include "controller/gameManagerScript.h"
#include "platform/LocalDevice.h"
#include "records/GameValues.h"
#include "screens/orientationDetector.h"

namespace {

struct Screen {
    bool portrait;
    int width, height;
};

// Tall and usual phones held upright, a landscape window on a portrait setting (fitted
// inside), 3:2, 16:9 and 21:9 screens, and a phone turned against its setting.
constexpr Screen kScreens[] = {{true, 1080, 2520},  {true, 360, 640},   {true, 1280, 720},
                               {false, 1620, 1080}, {false, 1280, 720}, {false, 2520, 1080},
                               {false, 360, 640}};

constexpr float kSlack = 0.5f;        // pixels of rounding
constexpr float kSmileyHop = SmileyAnimationController::kHopHeight;  // world units
constexpr float kFilledShare = 0.6f;  // of the scene's width or the felt's height, the more

struct Box {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    void add(engine::Vec2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
};

class CelebrationFit : public testing::TestWithParam<CelebrationCase> {
  protected:
    void show(const Screen& screen) {
        gameManagerScript& gm = rig.game.gm();
        gm.gameTempValueSave.orientation = screen.portrait ? 1 : 0;
        screen.portrait ? gm.orientationScript->portraitOperations()
                        : gm.orientationScript->landscpeOperations();
        rig.game.app().localDevice()->setScreenSize(screen.width, screen.height);
        rig.game.advance(0.1);
    }

    // The screen height of the top (+1) or bottom (-1) edge of a named object.
    float edge(const std::string& name, float side) const {
        const engine::SceneObject& object = rig.game.object(name);
        const engine::Scene& scene = rig.engine().scene;
        return scene.worldToScreen(object.localToWorld({0, side * object.size().y / 2})).y;
    }

    // The screen box of every card, and of all of them together.
    Box cardsBox(const std::string& where, bool portrait) const {
        const engine::Scene& scene = rig.engine().scene;
        const engine::ScreenRect area = scene.sceneArea();
        const float barTop = edge(portrait ? "TopHudPortrait" : "TopHudLandscape", -1);
        const float barBottom = edge("HudDownAnchor", 1);
        Box all;
        for (const engine::SceneObject* card : rig.cards()) {
            Box box;
            const engine::Vec2 half = card->size() * 0.5f;
            for (const engine::Vec2 corner : {half, engine::Vec2{-half.x, half.y}, half * -1.0f,
                                              engine::Vec2{half.x, -half.y}}) {
                box.add(scene.worldToScreen(card->localToWorld(corner)));
            }
            EXPECT_TRUE(box.left >= area.x - kSlack && box.right <= area.x + area.width + kSlack &&
                        box.bottom >= barBottom - kSlack && box.top <= barTop + kSlack)
                << where << ": a card at [" << box.left << ", " << box.bottom << ", " << box.right
                << ", " << box.top << "], the felt between the bars [" << area.x << ", "
                << barBottom << ", " << area.x + area.width << ", " << barTop << "]";
            all.add({box.left, box.bottom});
            all.add({box.right, box.top});
        }
        return all;
    }

    CelebrationRig rig;
};

TEST_P(CelebrationFit, EveryCardStaysBetweenTheBarsAndTheFigureFillsIt) {
    const CelebrationCase& c = GetParam();
    // Every tenth of a second, the figure's finish among them.
    const double finished = 0.1 * c.cards + 0.05;
    for (const Screen& screen : kScreens) {
        show(screen);
        rig.playAlone(c.index);
        double now = 0;
        for (int step = 0; 0.1 * step < c.length - 0.1; ++step) {
            const double at = std::min(0.1 * step + 0.05, c.length - 0.1);
            rig.game.advance(at - now);
            now = at;
            std::ostringstream where;
            where << (screen.portrait ? "portrait " : "landscape ") << screen.width << "x"
                  << screen.height << " at " << at << " s";
            const Box all = cardsBox(where.str(), screen.portrait);
            if (std::abs(at - finished) > 1e-6) continue;
            const engine::ScreenRect area = rig.engine().scene.sceneArea();
            // The felt the figure may fill: the Smiley keeps its hop's height free above it.
            const engine::Scene& scene = rig.engine().scene;
            const float hop = c.index == 3 ? scene.worldToScreen({0, kSmileyHop}).y -
                                                 scene.worldToScreen({0, 0}).y
                                           : 0;
            const float felt = edge(screen.portrait ? "TopHudPortrait" : "TopHudLandscape", -1) -
                               edge("HudDownAnchor", 1) - hop;
            const float filled =
                std::max((all.right - all.left) / area.width, (all.top - all.bottom) / felt);
            EXPECT_GE(filled, kFilledShare) << where.str();
        }
        rig.celebration(c.index).endAnimation();
    }
}

INSTANTIATE_TEST_SUITE_P(Six, CelebrationFit, testing::ValuesIn(everyCelebration()), caseName);

}  // namespace
