/*
 * Lets the player choose which layouts may be dealt, writing each switch straight into the game
 * record. Init wires the buttons, takes the starting count from the controller's list and draws
 * the ticks; after that switchLayout changes the record entry, the tick and the count together, so
 * the three stay in step.
 */
#include "screens/LayoutsPopManager.h"

#include <utility>

#include "controller/gameManagerScript.h"
#include "platform/SceneObject.h"
#include "records/GameValues.h"
#include "screens/PanelObject.h"

void LayoutsPopManager::Init() {
    const std::pair<engine::SceneObject*, void (LayoutsPopManager::*)()> switches[] = {
        {TripeaksButton, &LayoutsPopManager::tripeaksButtonFN},
        {FlowersButton, &LayoutsPopManager::flowersButtonFN},
        {PyramidButton, &LayoutsPopManager::pyramidButtonFN},
        {AirplaneButton, &LayoutsPopManager::airplaneButtonFN},
        {TwinPeaksButton, &LayoutsPopManager::twinpeaksButtonFN},
        {GridlockButton, &LayoutsPopManager::gridlockButtonFN}};
    for (const auto& entry : switches) {
        // The handler is copied into the lambda, because the local table is gone by the time a
        // button is clicked.
        void (LayoutsPopManager::*handler)() = entry.second;
        panel::onClick(entry.first, [this, handler] { (this->*handler)(); });
    }
    atLeastOneLayoutTracker = static_cast<int>(managerScript->layoutList.size());
    const std::vector<int>& enabled = gameValues->layoutsArray;
    for (int k = 0; k < layouts::kLayoutCount; ++k) {
        // An entry is compared with its own index since 0 is the "on" value of layout 0; entries
        // absent from a short record count as off.
        const bool on = k < static_cast<int>(enabled.size()) && enabled[k] == k;
        if (TickArray[k]) TickArray[k]->setActive(on);
    }
}

void LayoutsPopManager::LayoutPanelAnimatorDisable() {
    panel::stopAnimator(&panel_);
    // Scrolling during the opening clip would fight the clip over the content's position.
    panel::setScroll(LayoutScrollRect, true);
}

void LayoutsPopManager::LayoutPopOffFromAnimator() {
    panel::hide(&panel_);
    panel::setScroll(LayoutScrollRect, false);
}

void LayoutsPopManager::tripeaksButtonFN() {
    switchLayout(0);
}

void LayoutsPopManager::flowersButtonFN() {
    switchLayout(1);
}

void LayoutsPopManager::pyramidButtonFN() {
    switchLayout(2);
}

void LayoutsPopManager::airplaneButtonFN() {
    switchLayout(3);
}

void LayoutsPopManager::twinpeaksButtonFN() {
    switchLayout(4);
}

void LayoutsPopManager::gridlockButtonFN() {
    switchLayout(5);
}

void LayoutsPopManager::switchLayout(int k) {
    std::vector<int>& enabled = gameValues->layoutsArray;
    if (k >= static_cast<int>(enabled.size())) return;
    const bool on = enabled[k] == k;
    // The random choice needs a layout to draw from.
    if (on && atLeastOneLayoutTracker < 2) return;
    // With layouts 0 and 3 on, switching 3 off overwrites its entry and drops the count from 2 to
    // 1; a press on layout 0 then returns above with nothing changed.
    enabled[k] = on ? GameValues::kLayoutOff : k;
    if (TickArray[k]) TickArray[k]->setActive(!on);
    atLeastOneLayoutTracker += on ? -1 : 1;
}
