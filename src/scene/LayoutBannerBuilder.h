#pragma once
// The layout-name banner: six name pictures over the table, hidden, and the clip that
// brings one in, holds it and lets it fade, ending in the banner component's event.

#include <memory>

#include "screens/LayoutNameManager.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace scene {

/// Seconds of the banner's clip, from the first frame to the name gone.
inline constexpr double kLayoutNameSeconds = 2.2;

/// Builds the banner on `playAreaCanvas`, above what is already there (the cards), and
/// returns its component; call Init on it during the start-up sequence. The objects
/// belong to the engine's scene.
std::unique_ptr<LayoutNameManager> buildLayoutBanner(engine::Engine& engine,
                                                     engine::SceneObject& playAreaCanvas);

}  // namespace scene
