#pragma once
// Picks one of the win celebrations at random and plays it; when it has ended the action
// given at start-up runs (the win panel or the rate prompt follows).

#include <functional>
#include <vector>

#include "controller/WinCelebrations.h"

namespace engine {
class Engine;
}
class IEndAnimation;

class EndAnimationManager : public WinCelebrations {
  public:
    /// `engine` (for its random numbers and log) must outlive the manager.
    explicit EndAnimationManager(engine::Engine& engine) : engine_(engine) {}

    /// The celebration objects, each hidden while it does not play.
    std::vector<engine::SceneObject*> EndAnimationObjs;
    /// Entry i: the celebration on EndAnimationObjs[i] (the engine keeps no components on
    /// objects, so the scene lists them side by side).
    std::vector<IEndAnimation*> EndAnimations;

    void Init(std::function<void()> finshedAnimation, gameManagerScript& managerScript) override;
    void SelectAndPlayARandomAnimation() override;
    bool isPlaying() const override;
    void endPlaying() override;
    const std::vector<engine::SceneObject*>& celebrationObjects() const override {
        return EndAnimationObjs;
    }

    /// Plays celebration `index` as the random pick would have; a number naming none is
    /// logged and hands over to the finished action at once, so a win never gets stuck.
    void playAnimation(int index);
    /// The index of the celebration picked last (-1 before the first).
    int lastPick() const { return _randomNumber; }

  private:
    engine::Engine& engine_;
    std::function<void()> _finishedAnimation;
    int _randomNumber = -1;
};
