#include "screens/downHudReference.h"

#include "controller/PlayAids.h"
#include "controller/gameManagerScript.h"
#include "platform/SceneObject.h"
#include "screens/NewGamePop.h"
#include "screens/PanelObject.h"
#include "screens/canvasReferences.h"
#include "screens/popUpsHandler.h"

void downHudReference::Init(gameManagerScript* managerScript) {
    ManagerScript = managerScript;
    isDown = false;
    panel::onClick(SettingsButton, [this] { settingsButtonClickFN(); });
    panel::onClick(NewGameButton, [this] { newGameButtonClickFN(); });
    panel::onClick(HintButton, [this] { hintButtonClickFN(); });
    panel::onClick(UndoButton, [this] { undoButtonClickFN(); });
    if (ManagerScript) popUpscript = ManagerScript->popUpsHandlerScript;
    HudDownAnimator = bar_.animator();
}

void downHudReference::ToggleHudDownFN() {
    // isDown flips only when a slide ends, so a tap mid-slide repeats the same slide.
    if (isDown) {
        HudUpFN();
    } else {
        HudDownFN();
    }
}

void downHudReference::FinishAnimation() {
    if (HudDownAnimator) HudDownAnimator->enabled = false;
    isDown = !isDown;
}

void downHudReference::HudDownFN() {
    if (!HudDownAnimator) return;
    HudDownAnimator->enabled = true;
    HudDownAnimator->setTrigger("Down");
}

void downHudReference::HudUpFN() {
    if (!HudDownAnimator) return;
    HudDownAnimator->enabled = true;
    HudDownAnimator->setTrigger("Up");
}

void downHudReference::settingsButtonClickFN() {
    if (!popUpscript || !ManagerScript) return;
    // The button puts the settings in place of the quit panel or the New Game popup; over
    // any other panel it has nothing to do, as that panel has its own ways out (opened
    // beside a sub-panel, the settings panel would stand over it).
    if (popUpscript->panelOpen(false)) return;
    // The quit panel is simply dropped: the settings panel takes its place.
    if (panel::isActive(popUpscript->QuitPop)) popUpscript->QuitPanelOff();
    if (panel::isActive(SettingsNotification)) SettingsNotification->setActive(false);
    if (panel::isActive(popUpscript->NewGamePop)) popUpscript->NewGamePopOff();
    popUpscript->settingsPanelOn();
}

void downHudReference::newGameButtonClickFN() {
    if (!popUpscript || !ManagerScript) return;
    engine::Animator* attention = NewGameButton ? NewGameButton->animator() : nullptr;
    if (attention && NewGameButton->activeInHierarchy() && attention->enabled) {
        // The button was asking for attention over an empty table; the player answered.
        attention->enabled = false;
        NewGameButton->setLocalScale({1, 1});
        for (engine::SceneObject* aid : {HintButton, UndoButton})
            if (aid && aid->button()) aid->button()->setEnabled(true);
    }
    popUpscript->NewGamePopOn();
    if (canvasReferences* canvases = canvasReferenceScript) {
        engine::SceneObject* bar = canvases->hudDownCanvasReference;
        if (bar && bar->canvas()) bar->canvas()->inputEnabled = false;
    }
    // Everything else vanishes without its closing clip so the popup stands alone.
    popUpscript->clearForNewGame();
    engine::SceneObject* replay =
        popUpscript->newGamePopScript ? popUpscript->newGamePopScript->ReplayButton : nullptr;
    if (replay && replay->button())
        replay->button()->setInteractable(!ManagerScript->ReplayList.empty());
}

// Hint and undo sit above the bars; the controller passes the presses on. The bar stays
// above the panels so that Settings and New Game can replace one, but a hint or an undo
// would act on a table the panel hides.
void downHudReference::hintButtonClickFN() {
    if (ManagerScript && !popUpscript->panelOpen()) ManagerScript->playAids->hintButtonFunction();
}

void downHudReference::undoButtonClickFN() {
    if (ManagerScript && !popUpscript->panelOpen()) ManagerScript->playAids->undoButtonFunction();
}
