#pragma once
// The screen's canvases: switches the touch input of the play area and the bars, and
// sets each canvas's width/height match weight (0 fits the reference width, 1 the
// reference height).

namespace engine {
class SceneObject;
}

class canvasReferences {
  public:
    // Objects carrying a Canvas part.
    engine::SceneObject* SplashScreenCanvas = nullptr;
    engine::SceneObject* bgCanvasReference = nullptr;
    engine::SceneObject* gameplayCanvasReference = nullptr;
    engine::SceneObject* hudDownCanvasReference = nullptr;
    engine::SceneObject* topHudCanvasReference = nullptr;
    engine::SceneObject* popUpCanvasReference = nullptr;

    /// Switches off the input of the bottom and top bars.
    void DisableCanvas();
    /// Switches on the input of the play area and both bars.
    void EnableCanvas();
    /// Play area: the layout's portrait weight when `orientation` is 1, else 1; bottom bar
    /// `hudValue`; popups `popCanvasValue`. Top bar and background stay as they are.
    void AdjustCanvasScaler(float hudValue, float popCanvasValue, int layout, int orientation);
    /// Sets only the play area's weight, by the same rule.
    void canvasAdjust(int layout, int orientation);

  private:
    /// The play area's portrait weight of layout number `layout` (its record's); 0.1 for a
    /// number outside 0..5.
    static float returnCanvasValue(int layout);
    static float playAreaWeight(int layout, int orientation);
};
