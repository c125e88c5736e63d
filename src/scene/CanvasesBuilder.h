#pragma once
// The screen's six canvases, lowest first: background, play area, top bar, popups,
// bottom bar, splash. All are laid out against the landscape reference 1920 x 1080; the
// match weights fit them to portrait screens.

#include <memory>

#include "screens/BgInteraction.h"
#include "screens/canvasReferences.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace scene {

struct Canvases {
    engine::SceneObject* splash = nullptr;      ///< hidden until the splash routine shows it
    engine::SceneObject* background = nullptr;  ///< carries the background scaler
    engine::SceneObject* playArea = nullptr;    ///< the cards' canvas
    engine::SceneObject* hudDown = nullptr;
    engine::SceneObject* topHud = nullptr;
    engine::SceneObject* popups = nullptr;
    /// The two table backgrounds on the background canvas; landscape shows at first.
    engine::SceneObject* BackgroundLandscape = nullptr;
    engine::SceneObject* BackgroundPortrait = nullptr;
    /// The canvas switches over the objects above (owned here).
    std::unique_ptr<canvasReferences> references;
    /// The background fitting, on the background canvas; its ManagerScript is left for
    /// the scene to wire, and Start() to call once it is.
    std::unique_ptr<BgInteraction> bgInteraction;
};

/// Match weights the scene starts with, before any orientation is applied.
inline constexpr float kBackgroundWeight = 0;  // refitted at start-up
inline constexpr float kPlayAreaWeight = 1;
inline constexpr float kBarWeight = 1;
inline constexpr float kTopBarWeight = 0.5f;  // reads the same in both orientations
inline constexpr float kPopupWeight = 1;
inline constexpr float kSplashWeight = 0.5f;

/// Creates the six root canvases (the splash with its title on a background, the two
/// table backgrounds with the buttons over them) and their components. The objects
/// belong to the engine's scene.
Canvases buildCanvases(engine::Engine& engine, const art::Catalog& catalog);

}  // namespace scene
