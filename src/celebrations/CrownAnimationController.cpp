/*
 * Lays the crown as one group of cards and adds a single rocking step, leaving the creating,
 * flying and ending of the play to the base classes.
 */
#include "celebrations/CrownAnimationController.h"

#include <iterator>

#include "platform/Engine.h"

void CrownAnimationController::createCards() {
    CrownElements = createGroup(*CrownParent, CrownPoints.size());
}

std::vector<FigureCelebration::Placement> CrownAnimationController::placements() const {
    std::vector<Placement> order;
    addPlacements(order, CrownElements, CrownPoints);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (isJewel(i)) order[i].size = kJewelSize;
    }
    return order;
}

std::vector<FigureCelebration::Step> CrownAnimationController::finale() {
    return {{kBeforeRock, [this] { rock(); }}, {kAfterRock, {}}};
}

void CrownAnimationController::rock() {
    // Five turns of 0.5 s take 2.5 s, which fits inside the 3 s wait before the play ends.
    engine::TweenHandle rocking = engine_.tweener.rotateZ(*CrownParent, kRockAngles[0], kRockTurn);
    for (std::size_t turn = 1; turn < std::size(kRockAngles); ++turn)
        rocking.then(kRockAngles[turn], kRockTurn);
}
