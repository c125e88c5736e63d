#pragma once
// The keyboard's focus: a canvas above every other that takes no presses, the ring on it,
// and the component that moves the ring and presses what it rests on.

#include <memory>

namespace engine {
class Engine;
}
class downHudReference;
class FocusTargets;
class KeyboardFocus;

namespace scene {

/// Builds the focus canvas and ring and the component (not started). The objects belong
/// to the engine's scene; the references must outlive the component.
std::unique_ptr<KeyboardFocus> buildKeyboardFocus(engine::Engine& engine, FocusTargets targets,
                                                  downHudReference& bar);

}  // namespace scene
