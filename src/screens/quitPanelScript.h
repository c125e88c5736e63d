#pragma once
// The quit panel: Yes ends the application; No and both close buttons act like the
// back key.

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class popUpsHandler;

class quitPanelScript {
  public:
    engine::SceneObject* QuitYesButton = nullptr;
    engine::SceneObject* QuitNoButton = nullptr;
    engine::SceneObject* QuitCloseButton = nullptr;
    engine::SceneObject* QuitOveralCloseButton = nullptr;
    popUpsHandler* PopUpHandlerScript = nullptr;
    /// The quit panel object itself.
    engine::SceneObject* panel = nullptr;

    /// `engine` must outlive the component (Yes asks its device to quit).
    explicit quitPanelScript(engine::Engine& engine) : engine_(engine) {}

    /// Adds the four click handlers; call once the fields are wired.
    void Start();
    /// Ends the application through the device.
    void yesButtonFN();
    /// End of the opening clip: disables the panel's animator.
    void QuitPanelAnimatorDisable();
    /// End of the closing clip: deactivates the panel.
    void QuitPAnelOffFromAnimator();

  private:
    engine::Engine& engine_;
};
