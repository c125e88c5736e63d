#pragma once
// The layout-name banner over the table: announces the layout of a deal once its cards are
// laid out (and of a resumed deal shortly after start-up). Each name operation shows that
// layout's name picture and plays the banner's clip, whose end hides the banner again.

#include <array>

#include "platform/Routine.h"
#include "rules/LayoutCatalog.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

class LayoutNameManager {
  public:
    /// Seconds a resumed deal waits before its banner.
    static constexpr double kResumeDelay = 3;

    /// Entry k: the name picture of layout k.
    std::array<engine::SceneObject*, layouts::kLayoutCount> Layouts{};

    /// `banner` is the banner's own object (with its animator); it must outlive this.
    explicit LayoutNameManager(engine::SceneObject& banner) : banner_(banner) {}

    /// Once at start-up: takes the banner object's animator.
    void Init();

    // Show the banner for one layout (0 to 5, in this order).
    void TripeaksName();
    void FlowersName();
    void PyramidName();
    void AirplaneName();
    void TwinPeaksName();
    void GridlockName();
    /// The name operation of layout `layout`; any other number shows nothing.
    void showName(int layout);

    /// End of the banner's clip: the animator stops and every name picture is hidden.
    void DisableTheAnimator();
    /// A routine for the caller to start: 3 s later it shows layout `val`'s banner.
    engine::Routine delayedNameCall(int val);

    /// The banner's object, which the orientation handling places.
    engine::SceneObject& banner() const { return banner_; }

  private:
    /// Shows layout `layout`'s name (0 to 5) and fires its trigger.
    void show(int layout);

    engine::SceneObject& banner_;
    engine::Animator* layoutAnimator = nullptr;
};
