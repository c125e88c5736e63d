#pragma once
// The "Twinpeaks" layout: two peaks on a shared face-up row of seven and two chains
// of five (31 layout cards, stock 31-50).
// Decides which cards turn face up when a card leaves the layout (and face down when
// that is undone), deals the cards into its slots, and mirrors its stock and open-pile
// slots for left-handed play. Everything it changes lives in the controller; its only
// state is `isLeft`.

#include <vector>

#include "layouts/LayoutCatalog.h"
#include "layouts/LayoutModeCore.h"
#include "platform/Routine.h"

namespace engine {
class SceneObject;
}
class gameManagerScript;

class TwinPeaksMode {
  public:
    /// The 52 slots: entry p is where the card at position p lies.
    std::vector<engine::SceneObject*> TwinPeaksPosition;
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
    /// A layout card left the layout: marks it played and turns face up every card it was
    /// the last to cover. Positions outside the layout change nothing.
    void CheckForOpeningCards(int cardPosition) {
        core_.CheckForOpeningCards(*GameManager, cardPosition);
    }
    /// The reverse, when that play is undone.
    void checkForClosingCards(int cardPosition) {
        core_.checkForClosingCards(*GameManager, cardPosition);
    }
    /// The player switched hand mode to `val`: mirrors the slots and re-lays the stock.
    void LeftHandMode(int val) { core_.LeftHandMode(*GameManager, isLeft, val); }

  private:
    LayoutModeCore core_{layouts::twinPeaksLayout()};
};
