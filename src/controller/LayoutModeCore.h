#pragma once
// What the six layout components do alike, driven by one layout's data: the opening and
// closing of covered cards, the deal routine with that layout's timings and quirks, and
// the left-hand mirror of its stock and open-pile slots, and where its slots lie for the
// controller's arrangement of the table. The components keep their own fields (slots,
// controller, `isLeft`) and hand them in; this class keeps no state.

#include <vector>

#include "platform/Routine.h"

namespace engine {
class SceneObject;
}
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

    /// Lays the controller's slots and flight paths out for its arrangement and hand mode
    /// `value` (0 or 1), mirroring the stock and the open pile when `value` differs from
    /// the hand mode `isLeft` last applied, and updates `isLeft`; any other value does
    /// nothing.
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
    /// Puts `slots` (this layout's 52) and this layout's flight paths where the
    /// controller's arrangement of the table and the hand mode `isLeft` have them.
    void placeSlots(gameManagerScript& gm, std::vector<engine::SceneObject*>& slots,
                    bool isLeft) const;

  private:
    void leftHandOperations(gameManagerScript& gm) const;

    const layouts::LayoutData& layout_;
};
