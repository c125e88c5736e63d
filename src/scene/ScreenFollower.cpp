#include "scene/ScreenFollower.h"

#include "controller/gameManagerScript.h"
#include "platform/Device.h"
#include "records/GameValues.h"
#include "screens/SettingsPanelScript.h"

namespace scene {

void ScreenFollower::askForSetting(engine::Device& device) const {
    device.requestOrientation(controller_.gameTempValueSave.orientation == 1);
}

void ScreenFollower::check(int width, int height, Lock lock) {
    // As at a first start: taller than wide is portrait, any other shape landscape.
    const bool tall = height > width;
    if (lock == kAsked) return;  // the answer decides
    if (lock == kHeld) {
        followedTall_ = tall;
        return;
    }
    if (followedTall_ == tall || controller_.popUpsHandlerScript == nullptr) return;
    if (SettingsPanelScript::turnGame(*controller_.popUpsHandlerScript,
                                      controller_.gameTempValueSave, controller_.orientationScript,
                                      tall)) {
        followedTall_ = tall;
    }
}

}  // namespace scene
