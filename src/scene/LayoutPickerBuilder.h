#pragma once
// The layout picker's content: a scrolling list of the six layouts, each a switch with its
// check box, name, size and a small plan of the layout, and the picker's three ways out
// (the close cross, Done and a tap beside the panel).

#include <memory>

#include "screens/LayoutsPopManager.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
}
class gameManagerScript;
class popUpsHandler;

namespace scene {

/// Fills the panel controller's (hidden, framed and titled) `LayoutsPop`, whose backdrop is
/// named "LayoutPanelButton", and returns its component for `controller`. The ways out
/// toggle back to the settings panel (`popUpsHandler::LayoutButton`), which also applies the
/// new choice to the next deals. The objects belong to the engine's scene; `panels` and
/// `controller` must outlive the component.
std::unique_ptr<LayoutsPopManager> buildLayoutPicker(engine::Engine& engine,
                                                     const art::Catalog& catalog,
                                                     popUpsHandler& panels,
                                                     gameManagerScript& controller);

}  // namespace scene
