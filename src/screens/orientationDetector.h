#pragma once
// Applies portrait or landscape: moves the play area and the layout-name banner,
// asks the device for the screen, swaps the background and top bar variants and
// refits the canvases.

#include "platform/SceneShape.h"

namespace engine {
class Engine;
}
class gameManagerScript;
class canvasReferences;
class topHudReferences;
class cardSpinMover;

class orientationDetector {
  public:
    /// `host` is the controller this component lives beside; both must outlive it.
    orientationDetector(engine::Engine& engine, gameManagerScript& host)
        : engine_(engine), gameManager(&host) {}

    /// At start-up with the record's orientation: takes the references, initialises the
    /// card mover, and applies portrait when `Value` is 1 (the scene is built landscape).
    void detectOrientation(int Value);
    /// Applies portrait (the record's `orientation` is already 1) and replaces an advert
    /// loading or loaded for the other shape.
    void portraitOperations();
    /// Applies landscape (the record's `orientation` is already 0), the same way.
    void landscpeOperations();
    /// Rebuilds the flight paths, applies portrait and resets a loaded advert; the record
    /// is not changed.
    void PortraitLandscapeButton();

    /// The screen shapes the scene is laid out for in portrait (true) or landscape; a
    /// screen of another shape gets the scene letterboxed inside it.
    static engine::SceneShape shapeFor(bool portrait);

  private:
    void takeReferences();
    /// What the two orientation operations do, for portrait (true) or landscape.
    void applyOrientation(bool portrait);
    void resetAdvert();

    engine::Engine& engine_;
    canvasReferences* canvasReferenceScript = nullptr;
    topHudReferences* topHudReferenceScript = nullptr;
    cardSpinMover* cardSpinMoverScript = nullptr;
    gameManagerScript* gameManager = nullptr;
    bool tempBool = false;
};
