#pragma once
// The Smiley: a round face laid from cards (border, eyes, mouth) that blinks and hops,
// then spins away while it shrinks to nothing.

#include <vector>

#include "celebrations/FigureCelebration.h"

class SmileyAnimationController : public FigureCelebration {
  public:
    using FigureCelebration::FigureCelebration;

    std::vector<engine::SceneObject*> BoarderPoints;
    std::vector<engine::SceneObject*> SmilePoints;
    /// At least two: eye cards 0 and 1 blink.
    std::vector<engine::SceneObject*> EyesPoints;
    /// The parent of the whole face; the hop, the spin and the shrink move it.
    engine::SceneObject* SmileParent = nullptr;
    std::vector<engine::SceneObject*> BoarderElements;
    std::vector<engine::SceneObject*> EyeElements;
    std::vector<engine::SceneObject*> SmileElements;

    /// The blink: the eyes' height shrinks to this and back, each half kBlinkHalf s.
    static constexpr float kBlinkHeight = 0.2f;
    static constexpr double kBlinkHalf = 0.3;
    /// The hop: up by kHopHeight world units and back down, each half kHopHalf s.
    static constexpr float kHopHeight = 1;
    static constexpr double kHopHalf = 0.5;
    /// The spin: kSpins whole turns of kSpinTurn s each, while shrinking for kShrink s.
    static constexpr int kSpins = 4;
    static constexpr double kSpinTurn = 0.2;
    static constexpr double kShrink = 1;
    static constexpr double kBeforeBlink = 1;
    static constexpr double kBlinkToSpin = 3;
    static constexpr double kAfterSpin = 1;

  private:
    std::vector<engine::SceneObject*> animatedParents() const override { return {SmileParent}; }
    void createCards() override;
    std::vector<Placement> placements() const override;
    std::vector<Step> finale() override;
    void destroyEverything() override;
    void blinkAndHop();
    void spinAndShrink();
};
