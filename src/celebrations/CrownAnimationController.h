#pragma once
// The Crown: a crown laid from cards (six of them smaller, as its jewels), rocked from
// side to side until it stands upright again.

#include <vector>

#include "celebrations/FigureCelebration.h"

class CrownAnimationController : public FigureCelebration {
  public:
    using FigureCelebration::FigureCelebration;

    /// At least 33: cards 18-20 and 30-32 take the jewels' size.
    std::vector<engine::SceneObject*> CrownPoints;
    /// The figure rocks by turning it.
    engine::SceneObject* CrownParent = nullptr;
    std::vector<engine::SceneObject*> CrownElements;

    /// The size of the six jewel cards, canvas units.
    static constexpr engine::Vec2 kJewelSize{65.8f, 92.01f};
    static bool isJewel(std::size_t index) {
        return (index >= 18 && index <= 20) || (index >= 30 && index <= 32);
    }
    /// The rocking's turns, degrees, each kRockTurn seconds, one after another.
    static constexpr float kRockAngles[] = {10, -10, 5, -5, 0};
    static constexpr double kRockTurn = 0.5;
    static constexpr double kBeforeRock = 2;
    static constexpr double kAfterRock = 3;

  private:
    std::vector<engine::SceneObject*> animatedParents() const override { return {CrownParent}; }
    void createCards() override;
    std::vector<Placement> placements() const override;
    std::vector<Step> finale() override;
    void destroyEverything() override { destroyCards(CrownElements); }
    /// Turns the crown through kRockAngles, one tween.
    void rock();
};
