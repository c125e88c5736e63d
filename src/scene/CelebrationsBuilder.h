#pragma once
// The win celebrations' canvas (over the bars, under the splash) with the six
// celebrations on it, each a hidden object holding a dimming backdrop, its close button
// and its figure (points, group parents, start point and card template), and the
// celebration manager that picks among them. The figures are kept fitted to the screen.

#include <memory>

#include "celebrations/CastleAnimationController.h"
#include "celebrations/CrownAnimationController.h"
#include "celebrations/EndAnimationManager.h"
#include "celebrations/ShieldAnimationController.h"
#include "celebrations/SmileyAnimationController.h"
#include "celebrations/StarAnimationController.h"
#include "celebrations/SwordAnimationController.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class downHudReference;
class gameManagerScript;
class topHudReferences;

namespace scene {

struct Celebrations {
    engine::SceneObject* canvas = nullptr;
    std::unique_ptr<CastleAnimationController> castle;
    std::unique_ptr<CrownAnimationController> crown;
    std::unique_ptr<ShieldAnimationController> shield;
    std::unique_ptr<SmileyAnimationController> smiley;
    std::unique_ptr<StarAnimationController> star;
    std::unique_ptr<SwordAnimationController> sword;
    /// Lists the six in the order above; the controller calls its Init at start-up.
    std::unique_ptr<EndAnimationManager> manager;
};

/// Builds the canvas, the six celebrations and the manager; the figures keep between the
/// two bars, which must outlive them. The objects belong to the engine's scene.
Celebrations buildCelebrations(engine::Engine& engine, const art::Catalog& catalog,
                               const topHudReferences& topBar, const downHudReference& bottomBar);

/// A developer's way to look at one celebration: the setting "celebration.play" names one
/// (Castle, Crown, Shield, Smiley, Star, Sword, its number 0-5, or "random"), played
/// "celebration.playAt" seconds (default 3) after start-up as a win plays it: over the
/// table of `controller` cleared as a won deal clears it (the next deal brings it back).
void scheduleCelebrationTrial(engine::Engine& engine, Celebrations& celebrations,
                              gameManagerScript& controller);

}  // namespace scene
