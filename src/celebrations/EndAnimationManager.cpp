/*
 * Starts one celebration at a time and passes its end on to the action stored by Init, which has
 * to run before a play for that action to be called. The two lists are parallel, so one index
 * picks both the object to show and the animation to start. Whether something is playing is asked
 * of the animations themselves, not stored here.
 */
#include "celebrations/EndAnimationManager.h"

#include <string>

#include "celebrations/IEndAnimation.h"
#include "platform/Engine.h"

void EndAnimationManager::Init(std::function<void()> finshedAnimation,
                               gameManagerScript& managerScript) {
    _finishedAnimation = std::move(finshedAnimation);
    for (IEndAnimation* animation : EndAnimations) animation->InitAnimation(managerScript);
}

void EndAnimationManager::SelectAndPlayARandomAnimation() {
    // With an empty list no index passes the check in playAnimation, so the finished action runs
    // at once.
    playAnimation(engine_.random.range(0, static_cast<int>(EndAnimations.size())));
}

void EndAnimationManager::playAnimation(int index) {
    if (isPlaying()) {
        engine_.log.info("A celebration is already playing; no second one starts");
        return;
    }
    // The index must fit both lists, as they are filled separately and may differ in length.
    if (index < 0 || index >= static_cast<int>(EndAnimations.size()) ||
        index >= static_cast<int>(EndAnimationObjs.size())) {
        engine_.log.error("No celebration " + std::to_string(index) + "; going on without one");
        if (_finishedAnimation) _finishedAnimation();
        return;
    }
    _randomNumber = index;
    EndAnimationObjs[index]->setActive(true);
    EndAnimations[index]->StartAnimation([this] {
        if (_finishedAnimation) _finishedAnimation();
    });
}

bool EndAnimationManager::isPlaying() const {
    for (const IEndAnimation* animation : EndAnimations) {
        if (animation->isAnimating()) return true;
    }
    return false;
}

void EndAnimationManager::endPlaying() {
    // Asking all of them is enough: a CelebrationBase that is not playing ignores the call.
    for (IEndAnimation* animation : EndAnimations) animation->endAnimation();
}
