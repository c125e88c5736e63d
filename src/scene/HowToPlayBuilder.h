#pragma once
// The contents of the how-to-play panel: the page picture with the two arrows, the page
// dots, the three text blocks and the close button "HowToPlayClose"; and the panel's
// component, wired to its clip ends. The panel itself (frame, title, clips, the backdrop
// "HowToPlayPanelButton") is made with the other panels, and its ways back are wired by
// the settings panels.

#include <memory>

#include "scene/HowToPlayLayout.h"
#include "screens/HowToPlayScript.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
}  // namespace engine
class popUpsHandler;

namespace scene {

/// Fills `handler.HowToPlayPop` (which must exist) and returns its started component. The
/// objects belong to the engine's scene; `handler` must outlive them and the component.
std::unique_ptr<HowToPlayScript> buildHowToPlay(engine::Engine& engine, const art::Catalog& catalog,
                                                popUpsHandler& handler);

}  // namespace scene
