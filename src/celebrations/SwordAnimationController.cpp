#include "celebrations/SwordAnimationController.h"

#include "platform/Engine.h"

void SwordAnimationController::createCards() {
    // The first half of the cards hangs under the first parent, the rest under the second;
    // with swords of equal length each sword turns with its own parent.
    const std::size_t total = SwordOnePoints.size() + SwordTwoPoints.size();
    SwordElements = createGroup(*SwordOneParent, total / 2);
    for (engine::SceneObject* card : createGroup(*SwordTwoParent, total - total / 2)) {
        SwordElements.push_back(card);
    }
}

std::vector<FigureCelebration::Placement> SwordAnimationController::placements() const {
    std::vector<Placement> order;
    std::vector<engine::SceneObject*> points = SwordOnePoints;
    points.insert(points.end(), SwordTwoPoints.begin(), SwordTwoPoints.end());
    addPlacements(order, SwordElements, points);
    return order;
}

std::vector<FigureCelebration::Step> SwordAnimationController::finale() {
    return {{kBeforeTurn,
             [this] {
                 engine_.tweener.rotateZ(*SwordOneParent, kSwordOneTurn, kTurn);
                 engine_.tweener.rotateZ(*SwordTwoParent, kSwordTwoTurn, kTurn);
             }},
            {kAfterTurn, {}}};
}
