#pragma once
// What every layout component offers the controller, undo and the settings: the same
// five operations over the shared layout core, fed with the component's own layout data.
// Decides which cards turn face up when a card leaves the layout (and face down when
// that is undone), deals the cards into its slots, and mirrors its stock and open-pile
// slots for left-handed play. The deal it lays out lives in the controller; its only
// state is `isLeft`. Each layout derives from it, hands it its layout's record and adds
// its own slot array.

#include <vector>

#include "controller/LayoutModeCore.h"
#include "platform/Routine.h"

namespace engine {
class SceneObject;
}
class gameManagerScript;

class LayoutComponent {
  public:
    /// The controller (set by its start-up).
    gameManagerScript* GameManager = nullptr;
    /// True while the stock and open-pile slots are mirrored for left-handed play.
    bool isLeft = false;

    /// Brings the slots in line with `value` (the record's LeftHandMode, 0 or 1): mirrors
    /// them when it differs from the hand mode last applied; any other value does nothing.
    void InitialSetup(int value) { core_.InitialSetup(*GameManager, isLeft, value); }
    /// The deal routine: cards fly to their slots, the uncovered cards turn face up, the
    /// open pile opens, input comes back and the record says a deal is on.
    engine::Routine moveAssignTheCards() { return core_.moveAssignTheCards(*GameManager); }
    /// A layout card left the layout (the deal has it played): turns face up every card it
    /// was the last to cover. Positions outside the layout turn nothing.
    void CheckForOpeningCards(int cardPosition) {
        core_.CheckForOpeningCards(*GameManager, cardPosition);
    }
    /// The reverse, when that play is undone.
    void checkForClosingCards(int cardPosition) {
        core_.checkForClosingCards(*GameManager, cardPosition);
    }
    /// The player switched hand mode to `val`: mirrors the slots and re-lays the stock.
    void LeftHandMode(int val) { core_.LeftHandMode(*GameManager, isLeft, val); }

    /// Lays its slots and flight paths out afresh for the controller's arrangement of the
    /// table (the hand mode stays).
    void placeSlots() { core_.placeSlots(*GameManager, slots_, isLeft); }
    /// The record of the layout this component plays (it lives for the whole run).
    const layouts::LayoutData& layout() const { return core_.layout(); }
    /// The derived class's slot array: entry p is where the card at position p lies.
    std::vector<engine::SceneObject*>& slots() { return slots_; }

    // The slots are a field of the derived object, so a copy would share the original's.
    LayoutComponent(const LayoutComponent&) = delete;
    LayoutComponent& operator=(const LayoutComponent&) = delete;

  protected:
    /// `slots` is the derived class's own slot field (bound here, filled by the scene).
    LayoutComponent(const layouts::LayoutData& layout, std::vector<engine::SceneObject*>& slots)
        : core_(layout), slots_(slots) {}

  private:
    LayoutModeCore core_;
    std::vector<engine::SceneObject*>& slots_;
};
