#pragma once
// The theme panels' content, one for each orientation: three tab buttons, a scrolling grid
// per tab of every face set, card back and background of the art catalogue (each choice a
// button with its selection mark), Preview and Done, the close cross and the backdrop, and
// the preview's mock table on the popup canvas; each panel's component is wired to the
// panel's clip ends.

#include <memory>

#include "screens/ThemePanelScript.h"
#include "screens/previewPanel.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
}
class canvasReferences;
class gameManagerScript;
class popUpsHandler;

namespace scene {

/// One theme panel's two components.
struct ThemePanel {
    std::unique_ptr<ThemePanelScript> script;
    std::unique_ptr<previewPanel> preview;
};

struct ThemePanels {
    ThemePanel landscape;
    ThemePanel portrait;
};

/// Theme panel sizes in popup-canvas units (landscape at the height-matched canvas,
/// portrait at the half-matched one).
inline constexpr float kThemeLandscapeWidth = 1860;
inline constexpr float kThemeLandscapeHeight = 1040;
inline constexpr float kThemePortraitWidth = 1020;
inline constexpr float kThemePortraitHeight = 1560;

/// Fills the panel controller's (hidden, framed and titled) `ThemesPanelLandscape` and
/// `ThemesPanelPortrait`, whose backdrops are named "ThemePanelButton", and returns their
/// components reading and writing the records of `controller`; the previews refit
/// `canvases` while they are up. Done applies and toggles
/// back to the settings panel (`popUpsHandler::ThemeButton`); the close cross
/// "ThemePanelClose" and the backdrop are the settings panel's to wire, as it wires the
/// ways out of every sub-panel it opens. The objects belong to the engine's scene;
/// `panels`, `canvases` and `controller` must outlive the components.
ThemePanels buildThemes(engine::Engine& engine, const art::Catalog& catalog, popUpsHandler& panels,
                        canvasReferences& canvases, gameManagerScript& controller);

}  // namespace scene
