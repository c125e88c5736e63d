/*
 * Runs the shared life cycle of a celebration, while derived classes supply the cards and the play
 * itself. InitAnimation has to come before StartAnimation, because it records the parents' rest
 * poses and the manager that the start relies on. Every play ends through closeButtonTriggerd,
 * with playing_ guarding both ends.
 */
#include "celebrations/CelebrationBase.h"

#include <utility>

#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"

CelebrationBase::CelebrationBase(engine::Engine& engine, engine::SceneObject& self)
    : engine_(engine), self_(self) {}

void CelebrationBase::InitAnimation(gameManagerScript& managerScript) {
    if (CloseButton && CloseButton->button()) {
        CloseButton->button()->addListener([this] { closeButtonTriggerd(); });
    }
    _managerScript = &managerScript;
    // The parents must be at rest here, since each start returns them to these poses.
    restPoses_.clear();
    for (engine::SceneObject* parent : animatedParents()) {
        restPoses_.push_back(
            {parent, parent->localPosition(), parent->localRotation(), parent->localScale()});
    }
}

// A start during a play is dropped along with its callback, which is then never called.
void CelebrationBase::StartAnimation(std::function<void()> animationFinished) {
    if (playing_) {
        engine_.log.info("A celebration is already playing; the new start is ignored");
        return;
    }
    playing_ = true;
    _animationFinished = std::move(animationFinished);
    self_.setActive(true);
    for (const Pose& pose : restPoses_) {
        // Tweens are cancelled before the pose is restored, or a running one could move the parent
        // away again.
        engine_.tweener.cancelAll(*pose.parent);
        pose.parent->setLocalPosition(pose.position);
        pose.parent->setLocalRotation(pose.rotation);
        pose.parent->setLocalScale(pose.scale);
    }
    // The template is dressed before the play begins because makeCard clones it.
    dressTemplate();
    beginPlay();
}

void CelebrationBase::closeButtonTriggerd() {
    // The close button, the back key and the last step may all come in one frame; the
    // first ends the play, the others find nothing left to end.
    if (!playing_) return;
    playing_ = false;
    // Routines stop before the cards are destroyed, as they may hold references to them.
    stopRoutines();
    for (const Pose& pose : restPoses_) engine_.tweener.cancelAll(*pose.parent);
    destroyEverything();
    // The member is emptied before the call, so a callback runs at most once.
    if (auto finished = std::exchange(_animationFinished, nullptr)) finished();
    self_.setActive(false);
}

engine::SceneObject& CelebrationBase::makeCard(engine::SceneObject& parent, engine::Vec2 at) {
    engine::SceneObject& card = engine_.scene.clone(*cardPrefab, &parent);
    card.name = "CelebrationCard";
    card.setActive(true);
    // World coordinates are set after parenting, so the parent's own pose does not shift or turn
    // the card.
    card.setWorldPosition(at);
    card.setWorldRotation(0);
    return card;
}

void CelebrationBase::destroyCards(std::vector<engine::SceneObject*>& cards) {
    for (engine::SceneObject* card : cards) {
        if (card) engine_.scene.destroy(*card);
    }
    cards.clear();
}

void CelebrationBase::dressTemplate() {
    if (!_managerScript || !cardPrefab) return;
    const std::vector<engine::PicturePtr>& backs = _managerScript->cardBack.cardBacks;
    const int chosen = _managerScript->gameTempValueSave.CardBackValue;
    // An index outside the list keeps the template's current picture: with 3 backs, 0 to 2 are
    // accepted.
    if (chosen >= 0 && chosen < static_cast<int>(backs.size())) {
        cardPrefab->addImage().setPicture(backs[chosen]);
    }
}
