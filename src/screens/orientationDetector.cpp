#include "screens/orientationDetector.h"

#include "controller/cardSpinMover.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "screens/BgInteraction.h"
#include "screens/canvasReferences.h"
#include "screens/popUpsHandler.h"
#include "screens/topHudReferences.h"

namespace {

void setActive(engine::SceneObject* object, bool on) {
    if (object) object->setActive(on);
}

void setFontSize(engine::SceneObject* object, float size) {
    if (object && object->text()) object->text()->setFontSize(size);
}

}  // namespace

void orientationDetector::takeReferences() {
    canvasReferenceScript = gameManager->canvasReferenceScript;
    topHudReferenceScript = gameManager->topHudReferencesScript;
    cardSpinMoverScript = gameManager->cardSpinScript;
}

void orientationDetector::detectOrientation(int Value) {
    takeReferences();
    if (cardSpinMoverScript) cardSpinMoverScript->Init();
    // The scene is built in landscape, so only portrait needs applying.
    if (Value == 1) portraitOperations();
}

void orientationDetector::portraitOperations() {
    takeReferences();
    // The tall screen has room below the bars: the table sits lower. (The layout-name
    // banner moves with it once the banner is part of the game.)
    if (gameManager->CardAdjusterTransform)
        gameManager->CardAdjusterTransform->setLocalPosition({0, -500});
    if (cardSpinMoverScript) cardSpinMoverScript->positionSetter();
    engine_.device.requestOrientation(true);
    setActive(gameManager->BackgroundPortrait, true);
    setActive(gameManager->BackgroundLandscape, false);
    const GameValues& record = gameManager->gameTempValueSave;
    if (canvasReferenceScript)
        canvasReferenceScript->AdjustCanvasScaler(0.5f, 0.5f, record.layout, record.orientation);
    if (topHudReferenceScript) {
        setActive(topHudReferenceScript->TopHudPortrait, true);
        setActive(topHudReferenceScript->TopHudLandscape, false);
    }
    if (gameManager->popUpsHandlerScript)
        setFontSize(gameManager->popUpsHandlerScript->hintDrawCard, 40);
    if (gameManager->BgManagerScript) gameManager->BgManagerScript->ResetPortraitBGMatchWidth();
}

void orientationDetector::landscpeOperations() {
    takeReferences();
    if (gameManager->CardAdjusterTransform)
        gameManager->CardAdjusterTransform->setLocalPosition({0, 0});
    if (cardSpinMoverScript) cardSpinMoverScript->positionSetter();
    engine_.device.requestOrientation(false);
    setActive(gameManager->BackgroundLandscape, true);
    setActive(gameManager->BackgroundPortrait, false);
    const GameValues& record = gameManager->gameTempValueSave;
    if (canvasReferenceScript)
        canvasReferenceScript->AdjustCanvasScaler(1.0f, 1.0f, record.layout, record.orientation);
    if (topHudReferenceScript) {
        setActive(topHudReferenceScript->TopHudPortrait, false);
        setActive(topHudReferenceScript->TopHudLandscape, true);
    }
    if (gameManager->popUpsHandlerScript)
        setFontSize(gameManager->popUpsHandlerScript->hintDrawCard, 50);
    if (gameManager->BgManagerScript) gameManager->BgManagerScript->AdjustBG();
}

void orientationDetector::PortraitLandscapeButton() {
    takeReferences();
    if (cardSpinMoverScript) cardSpinMoverScript->positionSetter();
    if (!tempBool) {
        engine_.device.requestOrientation(true);
        portraitOperations();
    }
    // A loaded advert is reset here once the advert wrapper is part of the game.
}
