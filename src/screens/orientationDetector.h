#pragma once
// Applies portrait or landscape: moves the play area and the layout-name banner,
// asks the device for the screen, swaps the background and top bar variants and
// refits the canvases.

#include "platform/SceneShape.h"
#include "screens/PlayAreaPlacement.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class AdMobIntrestitialAd;
class BgInteraction;
class cardSpinMover;
class popUpsHandler;

class orientationDetector {
  public:
    /// `engine` must outlive it.
    explicit orientationDetector(engine::Engine& engine) : engine_(engine) {}

    // What an orientation moves, swaps and refits (wired at start-up; any may be missing).
    /// The table, the bars, the canvases, the banner and the record (whose `layout` and
    /// `orientation` it reads), which the table's placement also uses.
    PlayAreaPlacement::Parts playArea;
    cardSpinMover* cardSpinMoverScript = nullptr;  ///< its flight paths follow the screen
    engine::SceneObject* BackgroundLandscape = nullptr;
    engine::SceneObject* BackgroundPortrait = nullptr;
    BgInteraction* BgManagerScript = nullptr;
    popUpsHandler* popUpsHandlerScript = nullptr;  ///< for the draw-a-card hint's text
    AdMobIntrestitialAd* ADMobInterstitialObject = nullptr;

    /// At start-up with the record's orientation: initialises the card mover, starts the
    /// table's placement and applies portrait when `Value` is 1 (the scene is built
    /// landscape).
    void detectOrientation(int Value);
    /// Applies portrait (the record's `orientation` is already 1) and replaces an advert
    /// loading or loaded for the other shape.
    void portraitOperations();
    /// Applies landscape (the record's `orientation` is already 0), the same way.
    void landscpeOperations();
    /// Rebuilds the flight paths, applies portrait and resets a loaded advert; the record
    /// is not changed.
    void PortraitLandscapeButton();
    /// Places the table for the record's layout at once (a new deal's layout has its own
    /// size and arrangement, needed before its cards fly).
    void placeTable();

    /// The screen shapes the scene is laid out for in portrait (true) or landscape; a
    /// screen of another shape gets the scene letterboxed inside it.
    static engine::SceneShape shapeFor(bool portrait);

  private:
    /// What the two orientation operations do, for portrait (true) or landscape.
    void applyOrientation(bool portrait);
    void resetAdvert();

    engine::Engine& engine_;
    bool tempBool = false;
};
