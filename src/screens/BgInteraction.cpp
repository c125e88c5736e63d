#include "screens/BgInteraction.h"

#include <string>

#include "platform/Engine.h"
#include "platform/NumberText.h"
#include "screens/PanelObject.h"
#include "screens/downHudReference.h"

BgInteraction::BgInteraction(engine::Engine& engine, engine::SceneObject& bgCanvas)
    : engine_(engine), bgCanvas_(bgCanvas), _scaler(bgCanvas.canvas()) {}

void BgInteraction::Start() {
    panel::onClick(LandscapeBGButton, [this] { landscapeBGButtonFN(); });
    panel::onClick(PortraitBGButton, [this] { portraitBGButtonFN(); });
}

void BgInteraction::Init(int orientationValue) {
    _scaler = bgCanvas_.canvas();
    if (orientationValue == 0) {
        AdjustBG();
    } else {
        ResetPortraitBGMatchWidth();
    }
    if (watching_) return;
    watching_ = true;
    engine_.scheduler.addUpdate(&bgCanvas_, [this] {
        if (landscape_ && _scaler && _scaler->matchWeight() != landscapeWeight()) AdjustBG();
    });
}

float BgInteraction::screenShape() const {
    const int height = engine_.device.screenHeight();
    return height > 0
               ? static_cast<float>(engine_.device.screenWidth()) / static_cast<float>(height)
               : 0.0f;
}

float BgInteraction::landscapeWeight() const {
    // Narrower than about 16:10 the picture would leave bands above and below when
    // fitted to the width, so it is fitted to the height instead.
    return screenShape() < 1.7f ? 1.0f : 0.0f;
}

void BgInteraction::AdjustBG() {
    landscape_ = true;
    if (_scaler) _scaler->setMatchWeight(landscapeWeight());
    // Shortest text that reads back as the same number (1.7777778 for 16:9).
    engine_.log.info("screenSize : " + engine::shortestText(screenShape()));
}

void BgInteraction::ResetPortraitBGMatchWidth() {
    landscape_ = false;
    if (_scaler) _scaler->setMatchWeight(0.0f);
}

// Either background, when tapped, slides the bottom bar out of the way or back.
void BgInteraction::landscapeBGButtonFN() {
    toggleBar();
}

void BgInteraction::portraitBGButtonFN() {
    toggleBar();
}

void BgInteraction::toggleBar() {
    if (downHud) downHud->ToggleHudDownFN();
}
