/*
 * Lays a crown from one group of cards, gives the jewel cards a smaller size, and rocks the parent
 * through a chain of turns in which each finished turn starts the next.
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
    // Five turns of 0.5 s take 2.5 s, so the 3 s wait leaves about half a second with the crown
    // upright.
    return {{kBeforeRock, [this] { rock(0); }}, {kAfterRock, {}}};
}

void CrownAnimationController::rock(std::size_t turn) {
    if (turn >= std::size(kRockAngles)) return;
    engine_.tweener.rotateZ(*CrownParent, kRockAngles[turn], kRockTurn).setOnComplete([this, turn] {
        rock(turn + 1);
    });
}
