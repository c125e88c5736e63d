/*
 * Passes `panel` to the shared panel helpers when a clip ends.
 */
#include "screens/YouLosePop.h"

#include "screens/PanelObject.h"

void YouLosePop::YouWinPanelAnimatorDisable() {
    panel::stopAnimator(panel);
}

void YouLosePop::YouLoosePopOffFromAnimator() {
    panel::hide(panel);
}
