#pragma once
// The popup canvas's content: every overlay of the panel controller as a hidden object
// with its animator, the opening and closing clips (named after their triggers) that
// end in the panel component's events, the panels' texts and buttons, and the
// draw-a-card hint. The settings, theme, statistics, layout, rate and how-to-play panels
// are framed and titled; their contents are added by their own builders.

#include <memory>

#include "scene/DealNumberBuilder.h"
#include "scene/SettingsBuilder.h"
#include "scene/ThemeBuilder.h"
#include "screens/DifficultyChoice.h"
#include "screens/HowToPlayScript.h"
#include "screens/LayoutsPopManager.h"
#include "screens/NewGamePop.h"
#include "screens/StatisticsLoader.h"
#include "screens/YouLosePop.h"
#include "screens/YouwinPop.h"
#include "screens/popUpsHandler.h"
#include "screens/quitPanelScript.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
}
class gameManagerScript;

namespace scene {

struct Canvases;

struct Panels {
    /// The panel controller; call Init(showLeaderboard) during the start-up sequence.
    std::unique_ptr<popUpsHandler> handler;
    std::unique_ptr<::NewGamePop> newGame;
    std::unique_ptr<YouwinPop> youWin;
    std::unique_ptr<YouLosePop> youLose;
    std::unique_ptr<quitPanelScript> quit;
    std::unique_ptr<StatisticsLoader> statistics;
    ThemePanels themes;
    /// The settings panels' components; startSettings starts them once every panel is built.
    SettingsPanels settings;
    std::unique_ptr<LayoutsPopManager> layouts;
    std::unique_ptr<HowToPlayScript> howToPlay;
    std::unique_ptr<DealNumberPop> dealNumber;
    std::unique_ptr<DifficultyChoice> difficulty;
};

/// Seconds of the opening and the closing clip of every panel.
inline constexpr double kPanelOpenSeconds = 0.25;
inline constexpr double kPanelCloseSeconds = 0.2;

/// Builds every panel on the popup canvas and their components, wired to each other and
/// to `controller` (whose own fields the scene wires); the New Game popup's and the quit
/// panel's buttons are connected here. The objects belong to the engine's scene.
Panels buildPanels(engine::Engine& engine, const art::Catalog& catalog, const Canvases& canvases,
                   gameManagerScript& controller);

}  // namespace scene
