#pragma once
// The Shield: two crossed swords, then a shield over them laid from cards; the shield
// pulses once.

#include <vector>

#include "celebrations/FigureCelebration.h"

class ShieldAnimationController : public FigureCelebration {
  public:
    using FigureCelebration::FigureCelebration;

    std::vector<engine::SceneObject*> ShieldPoints;
    std::vector<engine::SceneObject*> SwordOnePoints;
    std::vector<engine::SceneObject*> SwordTwoPoints;
    /// The pulse scales the shield's parent; the order of the three parents in the scene
    /// decides which group is drawn over which.
    engine::SceneObject* ShieldParent = nullptr;
    engine::SceneObject* SwordOneParent = nullptr;
    engine::SceneObject* SwordTwoParent = nullptr;
    std::vector<engine::SceneObject*> ShieldElements;
    std::vector<engine::SceneObject*> SwordElements1;
    std::vector<engine::SceneObject*> SworldElements2;

    /// The card-back entry the shield's cards take (the swords keep the template's).
    static constexpr int kShieldBack = 13;
    static constexpr float kPulseScale = 1.1f;
    /// Each half of the pulse, seconds.
    static constexpr double kPulseHalf = 0.2;
    static constexpr double kBeforePulse = 2;
    static constexpr double kAfterPulse = 4;

  private:
    std::vector<engine::SceneObject*> animatedParents() const override {
        return {SwordTwoParent, SwordOneParent, ShieldParent};
    }
    void createCards() override;
    std::vector<Placement> placements() const override;
    std::vector<Step> finale() override;
    void destroyEverything() override;
    void pulse();
};
