/*
 * Swaps the name pictures and fires the animator trigger that belongs to the chosen one. The named
 * operations call show directly, while showName filters its number first and delayedNameCall goes
 * through showName after its wait. Init has to run before them, since without the animator pointer
 * only the pictures change.
 */
#include "screens/LayoutNameManager.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace {

// The trigger of each layout's name, in layout order.
constexpr const char* kTriggers[LayoutNameManager::kLayouts] = {
    "Tripeaks", "Flowers", "Pyramid", "Airplane", "Twinpeaks", "Gridlock"};

}  // namespace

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
    // The lookup in kTriggers has no check of its own, so -1 or 6 must stop here; a banner already
    // showing then stays.
    if (layout >= 0 && layout < kLayouts) show(layout);
}

void LayoutNameManager::show(int layout) {
    // A banner still showing gives way, so that two names never lie over each other.
    for (int k = 0; k < kLayouts; ++k) {
        if (Layouts[k]) Layouts[k]->setActive(k == layout);
    }
    if (!layoutAnimator) return;
    // DisableTheAnimator left this off after the previous banner, so it is switched on before the
    // trigger is set.
    layoutAnimator->enabled = true;
    layoutAnimator->setTrigger(kTriggers[layout]);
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
