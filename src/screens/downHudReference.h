#pragma once
// The bottom bar: Settings, New Game, Hint and Undo, and its slide down/up.

namespace engine {
class SceneObject;
class Animator;
}  // namespace engine
class canvasReferences;
class gameManagerScript;
class popUpsHandler;

class downHudReference {
  public:
    // Objects carrying a Button part.
    engine::SceneObject* SettingsButton = nullptr;
    /// Also carries the animator of its attention animation (plays while enabled).
    engine::SceneObject* NewGameButton = nullptr;
    engine::SceneObject* HintButton = nullptr;
    engine::SceneObject* UndoButton = nullptr;
    /// Badge on the Settings button; hidden by the first press of the button.
    engine::SceneObject* SettingsNotification = nullptr;
    /// The bar's own slide animator; taken from the bar object by Init.
    engine::Animator* HudDownAnimator = nullptr;
    /// The canvases; the bar's own stops taking presses while the New Game popup is up.
    canvasReferences* canvasReferenceScript = nullptr;

    /// `bar` is the bar's own object (it carries the slide animator); it must outlive this.
    explicit downHudReference(engine::SceneObject& bar) : bar_(bar) {}
    /// The bar's own object (it slides inside a parent that keeps its resting place).
    engine::SceneObject& bar() const { return bar_; }

    /// Once at start-up: keeps the controller, adds the four click handlers, takes hint,
    /// undo and the panel controller from the controller and the bar's animator.
    void Init(gameManagerScript* managerScript);
    /// Slides the bar up when it is down, else down (the state flips when the clip ends).
    void ToggleHudDownFN();
    /// End of the slide clips: stops the animator and records the new up/down state.
    void FinishAnimation();

  private:
    void settingsButtonClickFN();
    void newGameButtonClickFN();
    void hintButtonClickFN();
    void undoButtonClickFN();
    void HudDownFN();
    void HudUpFN();

    engine::SceneObject& bar_;
    gameManagerScript* ManagerScript = nullptr;
    popUpsHandler* popUpscript = nullptr;
    bool isDown = false;
};
