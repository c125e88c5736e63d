#pragma once
// The theme preview: the pending face set, card back and background on a small mock
// table, shown in place of the theme panel. Set applies them (the theme panel's SetFN);
// Set and Cancel both return to the theme panel with its pending choice still marked.

#include <array>
#include <vector>

namespace engine {
class SceneObject;
}
struct BackGrounds;
struct CardBacks;
struct CardFaces;
class canvasReferences;
struct GameValues;
class ThemePanelScript;

class previewPanel {
  public:
    /// The theme panel that opened the preview.
    ThemePanelScript* themePanelScript = nullptr;
    // Objects carrying an Image part.
    std::array<engine::SceneObject*, 5> FrontFacingCards{};
    engine::SceneObject* cardBack = nullptr;
    engine::SceneObject* PortraitBG = nullptr;
    engine::SceneObject* LandscapeBG = nullptr;
    // Objects carrying a Button part.
    engine::SceneObject* SetButton = nullptr;
    engine::SceneObject* CancelButton = nullptr;
    // The game's pictures it shows, the record whose orientation and layout it fits to and
    // the canvases it refits (wired at start-up).
    const std::vector<CardFaces>* faceSets = nullptr;
    const CardBacks* backPictures = nullptr;
    const BackGrounds* backgroundPictures = nullptr;
    const GameValues* record = nullptr;
    canvasReferences* canvasReferenceScript = nullptr;

    /// Registers the Set and Cancel handlers.
    void Start();
    /// Shows face set `cFValue` (values 10, J, Q, K, A of the first suit), card back
    /// `cBValue` and background `bGValue` of the record's orientation, and fits the popup
    /// canvas to the mock table (its width in portrait).
    void EnablePreview(int cFValue, int cBValue, int bGValue, ThemePanelScript* scriptRef);

    /// Takes the preview away (when it is up) and gives the popup canvas back its fit,
    /// without returning to the theme panel: something else is taking the screen.
    void dismiss();

  private:
    void disablePreviewFN();
};
