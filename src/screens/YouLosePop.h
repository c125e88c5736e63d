#pragma once
// The lose panel's component: answers its two clip-end events.

namespace engine {
class SceneObject;
}

class YouLosePop {
  public:
    /// The lose panel object itself.
    engine::SceneObject* panel = nullptr;

    /// End of the opening clip: disables the panel's animator. (The name is shared with
    /// the win panel so both panels' clips call the same event.)
    void YouWinPanelAnimatorDisable();
    /// End of the closing clip (also the instant hide): deactivates the panel.
    void YouLoosePopOffFromAnimator();
};
