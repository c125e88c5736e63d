#include "celebrations/StarAnimationController.h"

#include <string>

#include "controller/gameManagerScript.h"
#include "platform/Engine.h"

void StarAnimationController::InitAnimation(gameManagerScript& managerScript) {
    CelebrationBase::InitAnimation(managerScript);
    _splinePoints.clear();
    for (const engine::SceneObject* point : SplineTransform) {
        _splinePoints.push_back(CardParent->worldToLocal(point->worldPosition()));
    }
}

void StarAnimationController::beginPlay() {
    const engine::Vec2 at = cardPrefab->worldPosition();
    TheCards.clear();
    for (int i = 0; i < NumberOfCards; ++i) {
        engine::SceneObject& card = makeCard(*CardParent, at);
        // The runners show the player's faces, dealt in a fixed order, so the star sparkles
        // with every suit.
        if (_managerScript) {
            const int value = (i * 7 + 12) % 52;
            if (engine::PicturePtr face = _managerScript->facePicture(value)) {
                card.addImage().setPicture(face);
            }
        }
        TheCards.push_back(&card);
    }
    _moveCards = engine_.start(&self_, moveCards());
    _timer = engine_.start(&self_, StartTimer());
}

void StarAnimationController::stopRoutines() {
    _moveCards.stop();
    _timer.stop();
}

engine::Routine StarAnimationController::moveCards() {
    for (std::size_t i = 0; i < TheCards.size(); ++i) {
        co_await engine::Engine::wait(DelayAdjuster);
        engine_.start(&self_, run(*TheCards[i]));
    }
}

engine::Routine StarAnimationController::run(engine::SceneObject& card) {
    // Each pass starts again at the beginning of the path; a card that has run every pass
    // stands at its end. A card that goes with the play ends this at its await.
    for (int pass = 0; pass < kPasses; ++pass) {
        co_await engine_.tweener.moveSpline(card, _splinePoints, kPass);
    }
}

engine::Routine StarAnimationController::StartTimer() {
    int counter = 0;
    while (AnimationTime > static_cast<float>(counter)) {
        co_await engine::Engine::wait(1);
        ++counter;
        engine_.log.info("timer=" + std::to_string(counter));
    }
    closeButtonTriggerd();
}
