/*
 * Lets start-up tests force a save by dropping and regaining focus, and read a button's state by
 * its object's name.
 */
#include "startup/StartupRig.h"

#include "platform/Button.h"
#include "platform/Engine.h"

StartupRig::StartupRig() : GameDriver(5) {}

void StartupRig::save() {
    app().engine().setFocus(false);
    app().engine().setFocus(true);
}

bool StartupRig::buttonEnabled(const std::string& name) const {
    const engine::Button* button = object(name).button();
    // An object without a button counts as switched off.
    return button != nullptr && button->enabled();
}

bool StartupRig::buttonInteractable(const std::string& name) const {
    const engine::Button* button = object(name).button();
    return button != nullptr && button->interactable();
}
