/*
 * Shows or hides one object and holds the back key meanwhile; a backGrab_ of 0 means no grab.
 */
#include "scene/ModalScreen.h"

#include <utility>

#include "platform/Engine.h"

namespace scene {

ModalScreen::~ModalScreen() {
    if (backGrab_) engine_.input.releaseBack(backGrab_);
}

void ModalScreen::open(std::function<void()> onBack) {
    root_.setActive(true);
    // Opening twice must not leave the first grab behind.
    if (backGrab_) engine_.input.releaseBack(backGrab_);
    backGrab_ = engine_.input.grabBack(std::move(onBack));
}

void ModalScreen::dismiss() {
    root_.setActive(false);
    if (backGrab_) engine_.input.releaseBack(backGrab_);
    backGrab_ = 0;
}

bool ModalScreen::showing() const {
    return root_.activeSelf();
}

}  // namespace scene
