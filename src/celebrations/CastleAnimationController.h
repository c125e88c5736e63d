#pragma once
// The Castle: a base belt, the main building, the middle gate and two tower tops laid
// from cards; then the gate opens (one leaf slides over the other, both lift) and the
// play ends.

#include <vector>

#include "celebrations/FigureCelebration.h"

class CastleAnimationController : public FigureCelebration {
  public:
    using FigureCelebration::FigureCelebration;

    std::vector<engine::SceneObject*> BeltBasePoints;
    std::vector<engine::SceneObject*> MainCastlePoints;
    /// At least 14: points 12 and 13 are the gate's two leaves.
    std::vector<engine::SceneObject*> MiddleGatePoints;
    /// Each point's rectangle is the size its card takes.
    std::vector<engine::SceneObject*> LeftTopTowerPoints;
    std::vector<engine::SceneObject*> RightTopTowerPoints;
    engine::SceneObject* CastleParent = nullptr;
    /// The cards of the play, element i for point i; empty between plays.
    std::vector<engine::SceneObject*> BeltBaseElements;
    std::vector<engine::SceneObject*> MainCastleElements;
    std::vector<engine::SceneObject*> MiddleGateElements;
    std::vector<engine::SceneObject*> LeftTopTowerElements;
    std::vector<engine::SceneObject*> RightTopTowerElements;

    /// Card-back entries of the belt, the building and tower tops, and the gate.
    static constexpr int kBeltBack = 12;
    static constexpr int kBuildingBack = 11;
    static constexpr int kGateBack = 13;
    /// Seconds from the last card to the gate opening, and from there to the end.
    static constexpr double kBeforeGate = 2;
    static constexpr double kAfterGate = 5;
    /// Each half of the gate's opening, seconds; the leaves' final lift, world units.
    static constexpr double kGateMove = 2;
    static constexpr float kGateLift = 0.2f;

  private:
    std::vector<engine::SceneObject*> animatedParents() const override { return {CastleParent}; }
    void createCards() override;
    std::vector<Placement> placements() const override;
    std::vector<Step> finale() override;
    void destroyEverything() override;
    /// One leaf slides over the other, then both lift.
    engine::Routine openGate();
};
