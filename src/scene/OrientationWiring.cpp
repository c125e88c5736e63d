/*
 * Copies what the controller's fields hold at the time of the call into the orientation component,
 * so a field that changes later reaches it only through another call.
 */
#include "scene/OrientationWiring.h"

#include "controller/gameManagerScript.h"
#include "screens/orientationDetector.h"

namespace scene {

void wireOrientation(orientationDetector& orientation, gameManagerScript& controller) {
    // Filled by position, so this order must match the members of playArea's type. The last two
    // entries point into the controller, which must therefore outlive their use.
    orientation.playArea = {controller.CardAdjusterTransform,   controller.canvasReferenceScript,
                            controller.topHudReferencesScript,  controller.downHudScript,
                            controller.LayoutNameManagerScript, &controller.gameTempValueSave,
                            &controller};
    orientation.cardSpinMoverScript = controller.cardSpinScript;
    orientation.BackgroundLandscape = controller.BackgroundLandscape;
    orientation.BackgroundPortrait = controller.BackgroundPortrait;
    orientation.BgManagerScript = controller.BgManagerScript;
    orientation.popUpsHandlerScript = controller.popUpsHandlerScript;
    orientation.ADMobInterstitialObject = controller.ADMobInterstitialObject;
}

}  // namespace scene
