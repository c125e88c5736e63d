#pragma once
// The number entry panel's content (the digits typed, the keypad, Play) and the New Game
// popup's button that opens it.

#include <memory>

#include "platform/Vec2.h"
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

/// The number entry panel's size: as wide as a phone held upright allows, and low enough for
/// one held sideways.
inline constexpr engine::Vec2 kDealNumberSize{1040, 1000};

/// Fills `panel` (framed, titled, with its two clips under the deal-number triggers) and
/// adds the opening button to `newGamePop`; the component is started and wired to
/// `controller`.
std::unique_ptr<DealNumberPop> buildDealNumber(engine::Engine& engine, const art::Catalog& catalog,
                                               engine::SceneObject& panel,
                                               engine::SceneObject& newGamePop,
                                               gameManagerScript& controller);

}  // namespace scene
