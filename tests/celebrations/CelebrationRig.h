#pragma once
// A dealt game with the celebrations at hand: plays one by its number as a win would
// (through the manager) or on its own with a counting callback, and reads what it made.

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "celebrations/CelebrationBase.h"
#include "celebrations/EndAnimationManager.h"
#include "platform/Engine.h"
#include "scene/CelebrationsBuilder.h"
#include "support/GameHarness.h"

/// What a test knows of each celebration: its number, its object and close button, and
/// how long a play lasts when left alone.
struct CelebrationCase {
    int index;
    const char* object;
    const char* close;
    int cards;
    double length;  // seconds from the start to the end of a play
};

/// 0.1 s per card, then the figure's own steps.
inline std::vector<CelebrationCase> everyCelebration() {
    return {{0, "CastleAnimation", "CastleClose", 58, 5.8 + 7},
            {1, "CrownAnimation", "CrownClose", 33, 3.3 + 5},
            {2, "ShieldAnimation", "ShieldClose", 51, 5.1 + 6},
            {3, "SmileyAnimation", "SmileyClose", 28, 2.8 + 5},
            {4, "StarAnimation", "StarClose", 40, 10},
            {5, "SwordAnimation", "SwordClose", 22, 2.2 + 5}};
}

inline void PrintTo(const CelebrationCase& c, std::ostream* out) {
    *out << c.object;
}

inline std::string caseName(const testing::TestParamInfo<CelebrationCase>& info) {
    return std::string(info.param.object);
}

class CelebrationRig {
  public:
    CelebrationRig() { game.dealNew(); }

    EndAnimationManager& manager() const { return *game.app().scene().celebrations().manager; }
    CelebrationBase& celebration(int index) const {
        return dynamic_cast<CelebrationBase&>(*manager().EndAnimations.at(index));
    }
    engine::Engine& engine() const { return game.app().engine(); }

    /// Starts celebration `index` on its own; `finished` counts its reports.
    void playAlone(int index) {
        manager().EndAnimationObjs.at(index)->setActive(true);
        celebration(index).StartAnimation([this] { ++finished; });
    }

    /// The live cards of the celebrations (the six hidden templates not counted).
    std::vector<engine::SceneObject*> cards() const {
        std::vector<engine::SceneObject*> live;
        for (engine::SceneObject* card : engine().scene.findAll("CelebrationCard")) {
            if (card->activeSelf()) live.push_back(card);
        }
        return live;
    }

    /// Whether any object of celebration `index` still has a tween, paused ones included.
    bool anyTween(int index) const { return tweening(*manager().EndAnimationObjs.at(index)); }

    GameHarness game;
    int finished = 0;

  private:
    bool tweening(const engine::SceneObject& object) const {
        if (engine().tweener.isTweening(object)) return true;
        for (const engine::SceneObject* child : object.children()) {
            if (tweening(*child)) return true;
        }
        return false;
    }
};

/// World positions of the cards, in creation order.
inline std::vector<engine::Vec2> positionsOf(const std::vector<engine::SceneObject*>& cards) {
    std::vector<engine::Vec2> at;
    for (const engine::SceneObject* card : cards) at.push_back(card->worldPosition());
    return at;
}

inline bool near(engine::Vec2 a, engine::Vec2 b, float tolerance = 1e-3f) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}
