#pragma once
// The two bars. The top bar comes in a landscape and a portrait variant (clock and
// score); the bottom bar holds Settings, New Game, Hint and Undo, and slides down out
// of the way and back up (clips "Down"/"Up", each ending in FinishAnimation). The New
// Game button carries a looping attention clip that plays while its animator is on.

#include <memory>

#include "screens/downHudReference.h"
#include "screens/topHudReferences.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace scene {

struct Canvases;

struct Hud {
    /// The sliding bottom bar (carries the slide animator).
    engine::SceneObject* bottomBar = nullptr;
    /// Call Init(controller) once the controller holds its hint, undo and panel components.
    std::unique_ptr<downHudReference> down;
    std::unique_ptr<topHudReferences> top;
};

/// Seconds one slide of the bottom bar takes.
inline constexpr double kBarSlideSeconds = 0.3;
/// How far the bar slides down, canvas units (its full height and a margin).
inline constexpr float kBarSlideDistance = 220;

/// Builds both bars on their canvases and wires the bottom bar's FinishAnimation event.
/// The attention animator starts switched off; the objects belong to the engine's scene.
Hud buildHud(engine::Engine& engine, const art::Catalog& catalog, const Canvases& canvases);

}  // namespace scene
