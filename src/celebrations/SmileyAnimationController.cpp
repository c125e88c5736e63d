/*
 * Lays border, eyes and mouth under one parent, so that single eye cards can blink while the hop,
 * the spin and the shrink move the whole face.
 */
#include "celebrations/SmileyAnimationController.h"

#include <algorithm>

#include "platform/Engine.h"

void SmileyAnimationController::createCards() {
    // The mouth is drawn over the eyes and the eyes over the border.
    BoarderElements = createGroup(*SmileParent, BoarderPoints.size());
    EyeElements = createGroup(*SmileParent, EyesPoints.size());
    SmileElements = createGroup(*SmileParent, SmilePoints.size());
}

std::vector<FigureCelebration::Placement> SmileyAnimationController::placements() const {
    std::vector<Placement> order;
    addPlacements(order, BoarderElements, BoarderPoints);
    addPlacements(order, EyeElements, EyesPoints);
    addPlacements(order, SmileElements, SmilePoints);
    return order;
}

std::vector<FigureCelebration::Step> SmileyAnimationController::finale() {
    return {{kBeforeBlink, [this] { blinkAndHop(); }},
            {kBlinkToSpin, [this] { spinAndShrink(); }},
            {kAfterSpin, {}}};
}

void SmileyAnimationController::blinkAndHop() {
    engine::Tweener& tweener = engine_.tweener;
    // The minimum keeps the loop inside the list when fewer than two eye cards were made.
    const std::size_t blinking = std::min<std::size_t>(EyeElements.size(), 2);
    for (std::size_t i = 0; i < blinking; ++i) {
        tweener.scaleY(*EyeElements[i], kBlinkHeight, kBlinkHalf).then(1, kBlinkHalf);
    }
    // The face was put back on its rest place at the start, so it hops from there.
    const float restY = SmileParent->worldPosition().y;
    // Runs alongside the blink: 0.6 s of blinking and 1 s of hopping both end within the 3 s wait
    // before the spin.
    tweener.moveY(*SmileParent, restY + kHopHeight, kHopHalf).then(restY, kHopHalf);
}

void SmileyAnimationController::spinAndShrink() {
    // Four turns end after 0.8 s and the shrink after 1 s, just as the last wait runs out. The
    // parent stays at scale zero until the next start restores its rest pose.
    engine_.tweener.rotateBy(*SmileParent, 360, kSpinTurn, kSpins);
    engine_.tweener.scale(*SmileParent, {0, 0}, kShrink);
}

void SmileyAnimationController::destroyEverything() {
    destroyCards(BoarderElements);
    destroyCards(EyeElements);
    destroyCards(SmileElements);
}
