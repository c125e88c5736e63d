#include "screens/LayoutNameManager.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

void LayoutNameManager::Init() {
    layoutAnimator = banner_.animator();
}

void LayoutNameManager::TripeaksName() {
    show(0, "Tripeaks");
}

void LayoutNameManager::FlowersName() {
    show(1, "Flowers");
}

void LayoutNameManager::PyramidName() {
    show(2, "Pyramid");
}

void LayoutNameManager::AirplaneName() {
    show(3, "Airplane");
}

void LayoutNameManager::TwinPeaksName() {
    show(4, "Twinpeaks");
}

void LayoutNameManager::GridlockName() {
    show(5, "Gridlock");
}

void LayoutNameManager::showName(int layout) {
    void (LayoutNameManager::*const names[kLayouts])() = {
        &LayoutNameManager::TripeaksName,  &LayoutNameManager::FlowersName,
        &LayoutNameManager::PyramidName,   &LayoutNameManager::AirplaneName,
        &LayoutNameManager::TwinPeaksName, &LayoutNameManager::GridlockName};
    if (layout >= 0 && layout < kLayouts) (this->*names[layout])();
}

void LayoutNameManager::show(int layout, const char* trigger) {
    // A banner still showing gives way, so that two names never lie over each other.
    for (int k = 0; k < kLayouts; ++k) {
        if (Layouts[k]) Layouts[k]->setActive(k == layout);
    }
    if (!layoutAnimator) return;
    layoutAnimator->enabled = true;
    layoutAnimator->setTrigger(trigger);
}

void LayoutNameManager::DisableTheAnimator() {
    if (layoutAnimator) layoutAnimator->enabled = false;
    for (engine::SceneObject* name : Layouts) {
        if (name) name->setActive(false);
    }
}

engine::Routine LayoutNameManager::delayedNameCall(int val) {
    co_await engine::Engine::wait(kResumeDelay);
    showName(val);
}
