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
}

void BgInteraction::AdjustBG() {
    const int height = engine_.device.screenHeight();
    const float r =
        height > 0 ? static_cast<float>(engine_.device.screenWidth()) / static_cast<float>(height)
                   : 0.0f;
    // Narrower than about 16:10 the picture would leave bands above and below when
    // fitted to the width, so it is fitted to the height instead.
    if (_scaler) _scaler->setMatchWeight(r < 1.7f ? 1.0f : 0.0f);
    // Shortest text that reads back as the same number (1.7777778 for 16:9).
    engine_.log.info("screenSize : " + engine::shortestText(r));
}

void BgInteraction::ResetPortraitBGMatchWidth() {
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
