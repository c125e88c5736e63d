#include "screens/NewGamePop.h"

#include "controller/gameManagerScript.h"
#include "platform/SceneObject.h"
#include "screens/PanelObject.h"
#include "screens/canvasReferences.h"
#include "screens/popUpsHandler.h"

void NewGamePop::Start() {
    panel::onClick(closeButton, [this] { closeFN(); });
    panel::onClick(NewDealButton, [this] { newDealFN(); });
    panel::onClick(ReplayButton, [this] { replayDealFN(); });
    panel::onClick(DailyDealButton, [this] { dailyDealFN(); });
}

void NewGamePop::closeFN() {
    if (GameManager && GameManager->popUpsHandlerScript)
        GameManager->popUpsHandlerScript->NewGamePopOff();
}

void NewGamePop::newDealFN() {
    // The deal's own cards take over the screen; a closing clip would only sit on top. A
    // refused deal leaves the popup up, to be closed.
    if (GameManager && GameManager->NewGameButtonFN(false)) hideAtOnce();
}

void NewGamePop::replayDealFN() {
    if (GameManager && GameManager->NewGameButtonFN(true)) hideAtOnce();
}

void NewGamePop::dailyDealFN() {
    if (GameManager && GameManager->PlayDailyDeal()) hideAtOnce();
}

void NewGamePop::hideAtOnce() {
    // Its animator stays ready, as after a closing clip, so that the next opening plays.
    panel::armAnimator(popup);
    panel::hide(popup);
}

void NewGamePop::NewGamePanelAnimatorDisable() {
    panel::stopAnimator(popup);
}

void NewGamePop::NewDealPanelOffFromAnimator() {
    panel::hide(popup);
    // The bar's input was switched off when the popup opened from it.
    if (!canvasReferenceScript) return;
    engine::SceneObject* bar = canvasReferenceScript->hudDownCanvasReference;
    if (bar && bar->canvas()) bar->canvas()->inputEnabled = true;
}
