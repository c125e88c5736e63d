#include "screens/YouwinPop.h"

#include "screens/PanelObject.h"

void YouwinPop::YouWinPanelAnimatorDisable() {
    panel::stopAnimator(panel);
    // Scrolling during the opening clip would fight the clip over the content's position.
    panel::setScroll(YouwinScrollRect, true);
}

void YouwinPop::YouWinPopOffFromAnimator() {
    panel::hide(panel);
    panel::setScroll(YouwinScrollRect, false);
}
