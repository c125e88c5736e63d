#pragma once
// Where the how-to-play panel's parts sit. A wide screen has little height between the
// bars, so the panel is low with the arrows beside the picture; a tall screen has height
// to spare but little width, so the panel grows taller, the picture and the texts larger,
// and the arrows move down beside the page dots.

#include <vector>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace scene {

/// The panel's rectangle on a wide canvas, in canvas units; a tall one makes it taller.
inline constexpr float kHowToPlayWidth = 1000;
inline constexpr float kHowToPlayHeight = 800;

struct HowToPlayParts {
    engine::SceneObject* panel = nullptr;  ///< the panel, on its canvas
    engine::SceneObject* close = nullptr;
    engine::SceneObject* picture = nullptr;
    engine::SceneObject* dots = nullptr;
    engine::SceneObject* leftArrow = nullptr;  ///< the press areas
    engine::SceneObject* rightArrow = nullptr;
    engine::SceneObject* leftArrowImage = nullptr;  ///< the arrows' pictures, under them
    engine::SceneObject* rightArrowImage = nullptr;
    std::vector<engine::SceneObject*> headings, bodies;
};

/// Lays the parts out for the shape of the panel's canvas now, and again on any frame the
/// panel is shown on a canvas of the other shape. The objects must outlive the engine's
/// updates of the panel (they are its children).
void keepHowToPlayArranged(engine::Engine& engine, const HowToPlayParts& parts);

}  // namespace scene
