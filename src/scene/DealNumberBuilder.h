#pragma once
// The number entry panel's content (the digits typed, the keypad, Play) and the New Game
// popup's button that opens it.

#include <memory>

#include "screens/DealNumberPop.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class gameManagerScript;

namespace scene {

/// Fills `panel` (framed, titled, with its two clips under the deal-number triggers) and
/// adds the opening button to `newGamePop`; the component is started and wired to
/// `controller`.
std::unique_ptr<DealNumberPop> buildDealNumber(engine::Engine& engine, const art::Catalog& catalog,
                                               engine::SceneObject& panel,
                                               engine::SceneObject& newGamePop,
                                               gameManagerScript& controller);

}  // namespace scene
