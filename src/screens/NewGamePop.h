#pragma once
// The New Game popup: a new deal, the last deal again, today's Daily Deal, or close.

namespace engine {
class SceneObject;
}
class canvasReferences;
class gameManagerScript;

class NewGamePop {
  public:
    engine::SceneObject* closeButton = nullptr;
    engine::SceneObject* NewDealButton = nullptr;
    engine::SceneObject* ReplayButton = nullptr;
    engine::SceneObject* DailyDealButton = nullptr;
    gameManagerScript* GameManager = nullptr;
    /// The canvases; the bottom bar's takes presses again when the popup has closed.
    canvasReferences* canvasReferenceScript = nullptr;
    /// The popup object itself (the object this component sits on).
    engine::SceneObject* popup = nullptr;

    /// Adds the four click handlers; call once the fields are wired.
    void Start();
    /// Closes the popup with its animation.
    void closeFN();
    /// Starts a new deal, then hides the popup at once.
    void newDealFN();
    /// Deals the last new deal again, then hides the popup at once.
    void replayDealFN();
    /// Deals today's Daily Deal, then hides the popup at once.
    void dailyDealFN();
    /// End of the opening clip: the open popup is no longer driven by its animator.
    void NewGamePanelAnimatorDisable();
    /// End of the closing clip: hides the popup and gives the bottom bar its input back.
    void NewDealPanelOffFromAnimator();

  private:
    void hideAtOnce();
};
