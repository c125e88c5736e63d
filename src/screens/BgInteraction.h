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
    /// From then on a landscape background is fitted again whenever the screen's shape
    /// crosses 1.7 (a window resized, a device turned).
    void Init(int orientationValue);
    /// Landscape fitting: weight 1 when width/height < 1.7, else 0; logs "screenSize : r".
    void AdjustBG();
    /// Portrait: the background fits the reference width (weight 0).
    void ResetPortraitBGMatchWidth();
    /// Connects the two background buttons to the bar slide; call once fields are wired.
    void Start();

  private:
    /// The screen's width / height (0 for a screen of no height).
    float screenShape() const;
    /// The landscape weight for the screen at hand.
    float landscapeWeight() const;
    void landscapeBGButtonFN();
    void portraitBGButtonFN();
    void toggleBar();

    engine::Engine& engine_;
    engine::SceneObject& bgCanvas_;
    engine::Canvas* _scaler = nullptr;
    /// Set while the background is fitted for landscape (AdjustBG), cleared by portrait.
    bool landscape_ = false;
    bool watching_ = false;
};
