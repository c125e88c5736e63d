/*
 * Builds two sword groups and a shield group, each under its own parent so that the final pulse
 * can scale the shield while the swords stay still.
 */
#include "celebrations/ShieldAnimationController.h"

#include "platform/Engine.h"

void ShieldAnimationController::createCards() {
    SwordElements1 = createGroup(*SwordOneParent, SwordOnePoints.size());
    SworldElements2 = createGroup(*SwordTwoParent, SwordTwoPoints.size());
    ShieldElements = createGroup(*ShieldParent, ShieldPoints.size());
}

std::vector<FigureCelebration::Placement> ShieldAnimationController::placements() const {
    std::vector<Placement> order;
    addPlacements(order, SwordElements1, SwordOnePoints);
    addPlacements(order, SworldElements2, SwordTwoPoints);
    // Added last, so the shield's cards leave the start point after those of both swords.
    addPlacements(order, ShieldElements, ShieldPoints, kShieldBack);
    return order;
}

std::vector<FigureCelebration::Step> ShieldAnimationController::finale() {
    return {{kBeforePulse, [this] { pulse(); }}, {kAfterPulse, {}}};
}

void ShieldAnimationController::pulse() {
    // Up and back take 0.4 s together, well inside the 4 s wait that follows.
    engine_.tweener.scale(*ShieldParent, {kPulseScale, kPulseScale}, kPulseHalf)
        .then({1, 1}, kPulseHalf);
}

void ShieldAnimationController::destroyEverything() {
    destroyCards(SwordElements1);
    destroyCards(SworldElements2);
    destroyCards(ShieldElements);
}
