// Every celebration on screens from a tall phone to a wide monitor, in both orientation
// settings: from the first card to the last moment, no card leaves the part of the screen
// the scene takes, and the finished figure fills a good part of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "celebrations/CelebrationRig.h"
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
constexpr float kFilledShare = 0.6f;  // of the scene's width or height, whichever is more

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

    // The screen box of every card, and of all of them together.
    Box cardsBox(const std::string& where) const {
        const engine::Scene& scene = rig.engine().scene;
        const engine::ScreenRect area = scene.sceneArea();
        Box all;
        for (const engine::SceneObject* card : rig.cards()) {
            Box box;
            const engine::Vec2 half = card->size() * 0.5f;
            for (const engine::Vec2 corner : {half, engine::Vec2{-half.x, half.y}, half * -1.0f,
                                              engine::Vec2{half.x, -half.y}}) {
                box.add(scene.worldToScreen(card->localToWorld(corner)));
            }
            EXPECT_TRUE(box.left >= area.x - kSlack && box.right <= area.x + area.width + kSlack &&
                        box.bottom >= area.y - kSlack && box.top <= area.y + area.height + kSlack)
                << where << ": a card at [" << box.left << ", " << box.bottom << ", " << box.right
                << ", " << box.top << "]";
            all.add({box.left, box.bottom});
            all.add({box.right, box.top});
        }
        return all;
    }

    CelebrationRig rig;
};

TEST_P(CelebrationFit, EveryCardStaysOnScreenAndTheFigureFillsIt) {
    const CelebrationCase& c = GetParam();
    const double finished = 0.1 * c.cards + 0.05;
    const double moments[] = {0, 0.05 * c.cards, finished, (finished + c.length) / 2,
                              c.length - 0.1};
    for (const Screen& screen : kScreens) {
        show(screen);
        rig.playAlone(c.index);
        double now = 0;
        for (const double at : moments) {
            rig.game.advance(at - now);
            now = at;
            std::ostringstream where;
            where << (screen.portrait ? "portrait " : "landscape ") << screen.width << "x"
                  << screen.height << " at " << at << " s";
            const Box all = cardsBox(where.str());
            if (at != finished) continue;
            const engine::ScreenRect area = rig.engine().scene.sceneArea();
            const float filled =
                std::max((all.right - all.left) / area.width, (all.top - all.bottom) / area.height);
            EXPECT_GE(filled, kFilledShare) << where.str();
        }
        rig.celebration(c.index).endAnimation();
    }
}

INSTANTIATE_TEST_SUITE_P(Six, CelebrationFit, testing::ValuesIn(everyCelebration()), caseName);

}  // namespace
