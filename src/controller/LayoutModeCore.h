#pragma once
// What the six layout components do alike, driven by one layout's data: the opening and
// closing of covered cards, the deal routine with that layout's timings and quirks, and
// the left-hand mirror of its stock and open-pile slots. The components keep their own
// fields (slots, controller, `isLeft`) and hand them in; this class keeps no state.

#include "platform/Routine.h"

namespace layouts {
struct LayoutData;
}
class gameManagerScript;

class LayoutModeCore {
  public:
    /// `layout` is one of the catalog's layouts (it lives for the whole run).
    explicit LayoutModeCore(const layouts::LayoutData& layout) : layout_(layout) {}
    /// The layout it plays.
    const layouts::LayoutData& layout() const { return layout_; }

    /// Mirrors the controller's slots and re-lays the flight paths when `value` (0 or 1)
    /// differs from the hand mode `isLeft` last applied, and updates `isLeft`; any other
    /// value does nothing.
    void InitialSetup(gameManagerScript& gm, bool& isLeft, int value) const;
    /// The deal routine: cards fly to the controller's slots, the uncovered cards turn
    /// face up, the open pile opens, the deal is handed over and input comes back; about
    /// 2.2 to 3.5 s of game time. `gm` must outlive the routine.
    engine::Routine moveAssignTheCards(gameManagerScript& gm) const;
    /// Turns face up every card that the layout card played from `cardPosition` was the
    /// last to cover; positions outside the layout turn nothing.
    void CheckForOpeningCards(gameManagerScript& gm, int cardPosition) const;
    /// The reverse, when that play is taken back: those cards turn face down.
    void checkForClosingCards(gameManagerScript& gm, int cardPosition) const;
    /// The player switched hand mode to `val`: mirrors the slots, moves the stock cards
    /// onto them, sets `isLeft` and re-lays the flight paths.
    void LeftHandMode(gameManagerScript& gm, bool& isLeft, int val) const;

  private:
    void mirrorSlots(gameManagerScript& gm) const;
    void relayFlightPaths(gameManagerScript& gm, bool isLeft) const;
    void leftHandOperations(gameManagerScript& gm) const;

    const layouts::LayoutData& layout_;
};
