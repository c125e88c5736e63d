#pragma once
// The New Game popup's difficulty tabs.

#include <memory>

#include "screens/DifficultyChoice.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace scene {

/// Adds the caption and the four tabs to `newGamePop`, their middles at height `y`; the
/// component is started and keeps the choice in `picker`.
std::unique_ptr<DifficultyChoice> buildDifficultyChoice(engine::Engine& engine,
                                                        engine::SceneObject& newGamePop, float y,
                                                        DealPicker& picker);

}  // namespace scene
