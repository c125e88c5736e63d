#pragma once
// The whole scene of one run: creates every object (canvases, bars, panels, the play
// area, the aids' objects), every component, wires all their references as an editor
// scene would, and runs the controller's start-up sequence. The window and the
// headless runner (and every game test) build the game through this one class.

#include <memory>

#include "scene/AidsBuilder.h"
#include "scene/CanvasesBuilder.h"
#include "scene/CelebrationsBuilder.h"
#include "scene/HudBuilder.h"
#include "scene/PanelsBuilder.h"
#include "scene/PlayAreaBuilder.h"
#include "scene/ServicesBuilder.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class gameManagerScript;
class TripeaksMode;
class FlowerMode;
class PyramidMode;
class AirplaneMode;
class TwinPeaksMode;
class GridMode;
class moveScript;
class cardSpinMover;
class orientationDetector;
class clickDragScript;
class LayoutNameManager;
class KeyboardFocus;
class AccessibleTargets;
class TableAnnouncer;

namespace scene {

class PlayAidsLink;
class GameScreensLink;

class GameScene {
  public:
    /// Builds and wires everything; `engine`, `catalog` and the SDKs must outlive the scene.
    /// Nothing runs until start().
    GameScene(engine::Engine& engine, const art::Catalog& catalog, const Sdks& sdks);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    /// Runs the controller's start-up sequence, then starts the update check (once).
    void start();

    /// The controller and the parts built here; owned by the scene and alive as long as it.
    gameManagerScript& controller() const { return *controller_; }
    const Canvases& canvases() const { return canvases_; }
    const Hud& hud() const { return hud_; }
    const Panels& panels() const { return panels_; }
    const Celebrations& celebrations() const { return celebrations_; }
    const PlayArea& playArea() const { return playArea_; }
    AidsBuilder& aids() { return aids_; }
    const Services& services() const { return services_; }
    KeyboardFocus& keyboard() const { return *keyboard_; }
    /// What a screen reader is offered: the targets as buttons and the table in words.
    AccessibleTargets& accessibleTargets() const { return *accessibleTargets_; }
    const TableAnnouncer& announcer() const { return *announcer_; }

  private:
    void wireController();
    /// Every reference the components rely on is set; a scene built without one is a
    /// mistake of this builder, reported here rather than as a crash in play.
    void checkWiring() const;

    engine::Engine& engine_;
    Canvases canvases_;
    engine::SceneObject& main_;
    std::unique_ptr<gameManagerScript> controller_;
    std::unique_ptr<PlayAidsLink> aidsLink_;
    std::unique_ptr<GameScreensLink> screensLink_;
    Hud hud_;
    PlayArea playArea_;
    AidsBuilder aids_;
    Panels panels_;
    Celebrations celebrations_;
    Services services_;
    std::unique_ptr<TripeaksMode> tripeaks_;
    std::unique_ptr<FlowerMode> flowers_;
    std::unique_ptr<PyramidMode> pyramid_;
    std::unique_ptr<AirplaneMode> airplane_;
    std::unique_ptr<TwinPeaksMode> twinPeaks_;
    std::unique_ptr<GridMode> gridlock_;
    std::unique_ptr<moveScript> moves_;
    std::unique_ptr<cardSpinMover> mover_;
    std::unique_ptr<orientationDetector> orientation_;
    std::unique_ptr<clickDragScript> drag_;
    std::unique_ptr<LayoutNameManager> layoutName_;
    std::unique_ptr<KeyboardFocus> keyboard_;
    std::unique_ptr<AccessibleTargets> accessibleTargets_;
    std::unique_ptr<TableAnnouncer> announcer_;
};

}  // namespace scene
