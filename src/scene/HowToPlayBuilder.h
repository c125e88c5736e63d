#pragma once
// The contents of the how-to-play panel: a short text on the rules and a close button.
// The panel itself (frame, title, clips) is made with the other panels.

namespace art {
class Catalog;
}
namespace engine {
class Engine;
}  // namespace engine
class popUpsHandler;

namespace scene {

/// Fills `handler.HowToPlayPop` (which must exist) with the help text and the close
/// button "HowToPlayClose", whose press goes to `handler.HowToPlayFN`. The objects belong
/// to the engine's scene; `handler` must outlive them.
void buildHowToPlay(engine::Engine& engine, const art::Catalog& catalog, popUpsHandler& handler);

}  // namespace scene
