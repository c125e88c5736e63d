#pragma once
// The play area's content: the transform that carries the table (moved in portrait),
// the card template at the deck point, the parent of the 52 cards, the 52 slots of
// every layout, the flight-path objects of the card mover, and the table-cleared
// banner shown after a win.
//
// Cards, slots and path points share one frame (children of `cardAdjuster` at its
// origin), so a slot's local position is also a card's local position and the path
// points can be handed to the card mover as they are.

#include <array>
#include <vector>

#include "rules/LayoutCatalog.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace scene {

struct PlayArea {
    /// Parent of `cardAdjuster`, placed every frame so that the table sits between the
    /// bars of the current screen (the layout-name banner belongs under it too).
    engine::SceneObject* anchor = nullptr;
    /// Carries the table; the controller's `CardAdjusterTransform`.
    engine::SceneObject* cardAdjuster = nullptr;
    /// The card template, hidden, at the deck point of the "Tripeaks" layout.
    engine::SceneObject* cardPrefab = nullptr;
    /// Parent of the card objects (child order is draw order).
    engine::SceneObject* cardParent = nullptr;
    /// Per layout number: its 52 slot objects, entry p the slot of position p.
    std::array<std::vector<engine::SceneObject*>, layouts::kLayoutCount> slots;
    /// Per layout number: the card mover's path parent (child k: the path of position k).
    std::array<engine::SceneObject*, layouts::kLayoutCount> cardMoverParent{};
    /// The "Table cleared!" banner, hidden until a win shows it.
    engine::SceneObject* winAnimationClear = nullptr;
};

/// How long one swell of the table-cleared banner lasts, seconds.
inline constexpr double kTableClearedPulseSeconds = 1.4;

/// Builds the play area under `playAreaCanvas` (the cards' canvas). The objects belong
/// to the engine's scene.
PlayArea buildPlayArea(engine::Engine& engine, const art::Catalog& catalog,
                       engine::SceneObject& playAreaCanvas);

}  // namespace scene
