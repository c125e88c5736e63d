/*
 * Builds a castle from five groups of cards, each matched by index to a list of points, and ends
 * by opening its gate. createCards fills the element lists that placements, the finale and the
 * gate routine read, so it has to come first. destroyEverything empties them again.
 */
#include "celebrations/CastleAnimationController.h"

#include "platform/Engine.h"

void CastleAnimationController::createCards() {
    // Created towers first and belt last, so the belt is drawn over everything and the
    // tower tops under everything.
    LeftTopTowerElements = createGroup(*CastleParent, LeftTopTowerPoints.size());
    RightTopTowerElements = createGroup(*CastleParent, RightTopTowerPoints.size());
    MainCastleElements = createGroup(*CastleParent, MainCastlePoints.size());
    MiddleGateElements = createGroup(*CastleParent, MiddleGatePoints.size());
    BeltBaseElements = createGroup(*CastleParent, BeltBasePoints.size());
}

// The list runs from the belt up to the towers, unlike the creation order, which settles what is
// drawn on top. Only the tower entries take their point's size; towersFrom marks where they begin,
// so 64 earlier entries mean sizing starts at index 64.
std::vector<FigureCelebration::Placement> CastleAnimationController::placements() const {
    std::vector<Placement> order;
    addPlacements(order, BeltBaseElements, BeltBasePoints, kBeltBack);
    addPlacements(order, MainCastleElements, MainCastlePoints, kBuildingBack);
    addPlacements(order, MiddleGateElements, MiddleGatePoints, kGateBack);
    const std::size_t towersFrom = order.size();
    addPlacements(order, LeftTopTowerElements, LeftTopTowerPoints, kBuildingBack);
    addPlacements(order, RightTopTowerElements, RightTopTowerPoints, kBuildingBack);
    for (std::size_t i = towersFrom; i < order.size(); ++i) order[i].size = order[i].point->size();
    return order;
}

std::vector<FigureCelebration::Step> CastleAnimationController::finale() {
    return {{kBeforeGate,
             [this] {
                 // openGate indexes entries 12 and 13 of both lists, hence 14; with fewer the gate
                 // stays shut and the closing step still follows.
                 if (MiddleGateElements.size() >= 14 && MiddleGatePoints.size() >= 14)
                     engine_.start(&self_, openGate());
             }},
            {kAfterGate, {}}};
}

engine::Routine CastleAnimationController::openGate() {
    engine::SceneObject& leaf = *MiddleGateElements[12];
    engine::SceneObject& other = *MiddleGateElements[13];
    const engine::Vec2 target = MiddleGatePoints[13]->worldPosition();
    // The gate's cards end the play with it: a leaf that goes ends this at its await.
    co_await engine_.tweener.move(leaf, target, kGateMove);
    // Neither lift is awaited, so they start together. Both leaves are at the target by now and
    // rise to the same height.
    engine_.tweener.moveY(other, target.y + kGateLift, kGateMove);
    engine_.tweener.moveY(leaf, target.y + kGateLift, kGateMove);
}

void CastleAnimationController::destroyEverything() {
    destroyCards(BeltBaseElements);
    destroyCards(MainCastleElements);
    destroyCards(MiddleGateElements);
    destroyCards(LeftTopTowerElements);
    destroyCards(RightTopTowerElements);
}
