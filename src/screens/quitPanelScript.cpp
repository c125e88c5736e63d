#include "screens/quitPanelScript.h"

#include "platform/Engine.h"
#include "screens/PanelObject.h"
#include "screens/popUpsHandler.h"

void quitPanelScript::Start() {
    panel::onClick(QuitYesButton, [this] { yesButtonFN(); });
    // No and both close buttons behave exactly like the back key, so the panel it
    // displaced (win or lose) comes back.
    for (auto* button : {QuitNoButton, QuitCloseButton, QuitOveralCloseButton}) {
        panel::onClick(button, [this] {
            if (PopUpHandlerScript) PopUpHandlerScript->QuitPopFN();
        });
    }
}

void quitPanelScript::yesButtonFN() {
    engine_.device.quit();
}

void quitPanelScript::QuitPanelAnimatorDisable() {
    panel::stopAnimator(panel);
}

void quitPanelScript::QuitPAnelOffFromAnimator() {
    panel::hide(panel);
}
