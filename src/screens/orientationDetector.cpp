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
    applyOrientation(true);
}

void orientationDetector::landscpeOperations() {
    applyOrientation(false);
}

void orientationDetector::applyOrientation(bool portrait) {
    takeReferences();
    // The tall screen has room below the bars: the table sits lower. (The layout-name
    // banner moves with it once the banner is part of the game.)
    if (gameManager->CardAdjusterTransform)
        gameManager->CardAdjusterTransform->setLocalPosition({0, portrait ? -500.0f : 0.0f});
    if (cardSpinMoverScript) cardSpinMoverScript->positionSetter();
    engine_.device.requestOrientation(portrait);
    setActive(gameManager->BackgroundPortrait, portrait);
    setActive(gameManager->BackgroundLandscape, !portrait);
    const GameValues& record = gameManager->gameTempValueSave;
    const float match = portrait ? 0.5f : 1.0f;
    if (canvasReferenceScript)
        canvasReferenceScript->AdjustCanvasScaler(match, match, record.layout, record.orientation);
    if (topHudReferenceScript) {
        setActive(topHudReferenceScript->TopHudPortrait, portrait);
        setActive(topHudReferenceScript->TopHudLandscape, !portrait);
    }
    if (gameManager->popUpsHandlerScript)
        setFontSize(gameManager->popUpsHandlerScript->hintDrawCard, portrait ? 40 : 50);
    if (BgInteraction* background = gameManager->BgManagerScript) {
        if (portrait) {
            background->ResetPortraitBGMatchWidth();
        } else {
            background->AdjustBG();
        }
    }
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
