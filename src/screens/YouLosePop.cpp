/*
 * Offers the way back to a winnable table after a loss. showWinningLine() shows or hides the text
 * and both buttons together, and either button goes through leaveFor(), which closes the panel
 * before calling its DealReview method.
 */
#include "screens/YouLosePop.h"

#include <string>

#include "controller/DealReview.h"
#include "platform/SceneObject.h"
#include "screens/PanelObject.h"

void YouLosePop::Init() {
    panel::onClick(BackToLineButton, [this] { leaveFor(&DealReview::backToWinningLine); });
    panel::onClick(ShowMeButton, [this] { leaveFor(&DealReview::showWinningLine); });
}

std::string YouLosePop::lineText(int moves) {
    // Zero has no move number to name; 5 gives "until move 5".
    if (moves == 0) return "Your first move left every winning line";
    return "You were on a winning line until move " + std::to_string(moves);
}

void YouLosePop::showWinningLine(std::optional<int> moves) {
    // Without a value the old text stays, but its object is hidden below.
    if (moves) panel::setText(WinningLineText, lineText(*moves));
    for (engine::SceneObject* shown : {WinningLineText, BackToLineButton, ShowMeButton})
        if (shown) shown->setActive(moves.has_value());
    if (arrange) arrange(moves.has_value());
}

void YouLosePop::leaveFor(bool (DealReview::*goBack)()) {
    // The answer is forgotten once the table goes back, so a second press finds none.
    if (review == nullptr || !review->lastWinnableMove()) return;
    panel::armAnimator(panel);
    // Called directly, without waiting for a closing clip to end.
    YouLoosePopOffFromAnimator();
    (review->*goBack)();
}

void YouLosePop::YouWinPanelAnimatorDisable() {
    panel::stopAnimator(panel);
}

void YouLosePop::YouLoosePopOffFromAnimator() {
    panel::hide(panel);
}
