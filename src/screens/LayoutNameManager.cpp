/*
 * Puts up one layout's name picture and sets off the banner's clip for it. The name operations all
 * end in show, which needs a valid layout number; Init must come first, as without an animator no
 * clip is triggered. DisableTheAnimator clears the banner again.
 */
#include "screens/LayoutNameManager.h"

#include <string>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "rules/LayoutCatalog.h"

void LayoutNameManager::Init() {
    layoutAnimator = banner_.animator();
}

void LayoutNameManager::TripeaksName() {
    show(0);
}

void LayoutNameManager::FlowersName() {
    show(1);
}

void LayoutNameManager::PyramidName() {
    show(2);
}

void LayoutNameManager::AirplaneName() {
    show(3);
}

void LayoutNameManager::TwinPeaksName() {
    show(4);
}

void LayoutNameManager::GridlockName() {
    show(5);
}

void LayoutNameManager::showName(int layout) {
    if (layouts::layoutByNumber(layout)) show(layout);
}

void LayoutNameManager::show(int layout) {
    // A banner still showing gives way, so that two names never lie over each other.
    for (int k = 0; k < layouts::kLayoutCount; ++k) {
        if (Layouts[k]) Layouts[k]->setActive(k == layout);
    }
    if (!layoutAnimator) return;
    // The end of an earlier clip leaves the animator off, so it is turned on before the trigger.
    layoutAnimator->enabled = true;
    // Each layout's trigger is its name.
    layoutAnimator->setTrigger(std::string(layouts::layoutByNumber(layout)->name));
}

void LayoutNameManager::DisableTheAnimator() {
    if (layoutAnimator) layoutAnimator->enabled = false;
    for (engine::SceneObject* name : Layouts) {
        if (name) name->setActive(false);
    }
}

engine::Routine LayoutNameManager::delayedNameCall(int val) {
    // The routine uses this object after the wait, so the object must still exist then.
    co_await engine::Engine::wait(kResumeDelay);
    showName(val);
}
