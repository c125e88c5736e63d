#pragma once
// The win panel's component: answers its two clip-end events; the scroll view only
// scrolls while the panel is fully open.

namespace engine {
class SceneObject;
}

class YouwinPop {
  public:
    /// Scroll view of the win panel (an object carrying a ScrollView part).
    engine::SceneObject* YouwinScrollRect = nullptr;
    /// The win panel object itself.
    engine::SceneObject* panel = nullptr;

    /// End of the opening clip: disables the animator, enables the scroll view.
    void YouWinPanelAnimatorDisable();
    /// End of the closing clip (also the instant hide): deactivates the panel, disables
    /// the scroll view.
    void YouWinPopOffFromAnimator();
};
