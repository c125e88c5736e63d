#include "screens/orientationDetector.h"

#include "controller/cardSpinMover.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "screens/BgInteraction.h"
#include "screens/LayoutNameManager.h"
#include "screens/canvasReferences.h"
#include "screens/popUpsHandler.h"
#include "screens/topHudReferences.h"
#include "services/AdMobIntrestitialAd.h"

namespace {

void setActive(engine::SceneObject* object, bool on) {
    if (object) object->setActive(on);
}

void setFontSize(engine::SceneObject* object, float size) {
    if (object && object->text()) object->text()->setFontSize(size);
}

}  // namespace

engine::SceneShape orientationDetector::shapeFor(bool portrait) {
    // Portrait from a tall phone to a little wider than 16:10; landscape from 3:2 to the
    // widest phones. Wider layouts would not fit a squarer landscape screen, and a squarer
    // portrait screen would leave the table small.
    return portrait ? engine::SceneShape{9.0f / 21, 0.6f} : engine::SceneShape{1.5f, 21.0f / 9};
}

void orientationDetector::detectOrientation(int Value) {
    if (cardSpinMoverScript) cardSpinMoverScript->Init();
    PlayAreaPlacement::start(engine_, playArea);
    // The scene is built in landscape, so only portrait needs applying; a landscape scene
    // still gets fitted into whatever shape the screen has.
    if (Value == 1) {
        applyOrientation(true);
    } else {
        engine_.scene.setShape(shapeFor(false));
    }
}

void orientationDetector::portraitOperations() {
    applyOrientation(true);
    resetAdvert();
}

void orientationDetector::landscpeOperations() {
    applyOrientation(false);
    resetAdvert();
}

void orientationDetector::resetAdvert() {
    // An advert made for the other shape of screen would show wrongly: it is thrown away
    // and loaded again. With none loading or loaded there is nothing to replace, and a
    // request now would come before the deals due for it.
    AdMobIntrestitialAd* ads = ADMobInterstitialObject;
    if (ads && ads->interstitial) ads->ResetAd();
}

void orientationDetector::applyOrientation(bool portrait) {
    // The tall screen has room below the bars: the table and the layout-name banner sit
    // lower (their anchors then place them on the screen at hand).
    if (playArea.table) playArea.table->setLocalPosition({0, portrait ? -500.0f : 0.0f});
    if (LayoutNameManager* banner = playArea.banner)
        banner->banner().setLocalPosition({0, portrait ? -400.0f : 0.0f});
    if (cardSpinMoverScript) cardSpinMoverScript->positionSetter();
    engine_.device.requestOrientation(portrait);
    engine_.scene.setShape(shapeFor(portrait));
    setActive(BackgroundPortrait, portrait);
    setActive(BackgroundLandscape, !portrait);
    const float match = portrait ? 0.5f : 1.0f;
    if (playArea.canvases && playArea.record) {
        const GameValues& record = *playArea.record;
        playArea.canvases->AdjustCanvasScaler(match, match, record.layout, record.orientation);
    }
    if (topHudReferences* top = playArea.topBar) {
        setActive(top->TopHudPortrait, portrait);
        setActive(top->TopHudLandscape, !portrait);
    }
    // The hint keeps to 15 px or more on a small phone held either way.
    if (popUpsHandlerScript) setFontSize(popUpsHandlerScript->hintDrawCard, portrait ? 46 : 50);
    if (BgInteraction* background = BgManagerScript) {
        if (portrait) {
            background->ResetPortraitBGMatchWidth();
        } else {
            background->AdjustBG();
        }
    }
    // The new bars and canvas weights move the table's room at once, before any card flies.
    PlayAreaPlacement::place(playArea);
}

void orientationDetector::placeTable() {
    PlayAreaPlacement::place(playArea);
}

void orientationDetector::PortraitLandscapeButton() {
    if (cardSpinMoverScript) cardSpinMoverScript->positionSetter();
    if (!tempBool) {
        engine_.device.requestOrientation(true);
        portraitOperations();
    }
    if (ADMobInterstitialObject) ADMobInterstitialObject->ResetAd();
}
