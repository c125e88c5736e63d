#pragma once
// The Sword: two swords laid from cards, then turned a quarter turn each in opposite
// directions.

#include <vector>

#include "celebrations/FigureCelebration.h"

class SwordAnimationController : public FigureCelebration {
  public:
    using FigureCelebration::FigureCelebration;

    std::vector<engine::SceneObject*> SwordOnePoints;
    std::vector<engine::SceneObject*> SwordTwoPoints;
    /// Parent of the first half of the cards; turned to kSwordOneTurn.
    engine::SceneObject* SwordOneParent = nullptr;
    /// Parent of the second half; turned to kSwordTwoTurn.
    engine::SceneObject* SwordTwoParent = nullptr;
    /// Both swords' cards, the first sword's first.
    std::vector<engine::SceneObject*> SwordElements;

    static constexpr float kSwordOneTurn = 90;
    static constexpr float kSwordTwoTurn = -90;
    static constexpr double kTurn = 0.5;
    static constexpr double kBeforeTurn = 2;
    static constexpr double kAfterTurn = 3;

  private:
    std::vector<engine::SceneObject*> animatedParents() const override {
        return {SwordOneParent, SwordTwoParent};
    }
    void createCards() override;
    std::vector<Placement> placements() const override;
    std::vector<Step> finale() override;
    void destroyEverything() override { destroyCards(SwordElements); }
};
