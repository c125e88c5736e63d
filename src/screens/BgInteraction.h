#pragma once
// Fits the background canvas to the screen and lets a tap on the background slide
// the bottom bar out of the way.

namespace engine {
class Engine;
class SceneObject;
class Canvas;
}  // namespace engine
class downHudReference;

class BgInteraction {
  public:
    // Buttons covering the landscape and the portrait background.
    engine::SceneObject* LandscapeBGButton = nullptr;
    engine::SceneObject* PortraitBGButton = nullptr;
    /// The bottom bar that a tap on the background slides (wired at start-up).
    downHudReference* downHud = nullptr;

    /// `bgCanvas` is the background canvas object this component sits on; its scaler is
    /// looked up at once so the weight operations work before Init. Both must outlive it.
    BgInteraction(engine::Engine& engine, engine::SceneObject& bgCanvas);

    /// At the end of start-up: landscape (0) fits the background, portrait sets weight 0.
    void Init(int orientationValue);
    /// Landscape fitting: weight 1 when width/height < 1.7, else 0; logs "screenSize : r".
    void AdjustBG();
    /// Portrait: the background fits the reference width (weight 0).
    void ResetPortraitBGMatchWidth();
    /// Connects the two background buttons to the bar slide; call once fields are wired.
    void Start();

  private:
    void landscapeBGButtonFN();
    void portraitBGButtonFN();
    void toggleBar();

    engine::Engine& engine_;
    engine::SceneObject& bgCanvas_;
    engine::Canvas* _scaler = nullptr;
};
