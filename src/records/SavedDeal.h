#pragma once
// The deal snapshot kept in the game record, seen as data: bringing the live deal lists
// to the state they reach once the card motions in flight have ended (so that a save
// taken mid-motion describes a table that can be rebuilt), and telling whether a
// loaded record describes a complete deal of its layout before the table is rebuilt
// from it (a hand-edited or damaged file must never become a broken table).

#include <string>
#include <vector>

#include "records/GameValues.h"
#include "rules/DealState.h"

namespace layouts {
class CoveringTable;
}

class SavedDeal {
  public:
    /// `lists` as they stand once every motion in flight has ended: a card on its way
    /// back from the open pile (an undo) leaves `UndoList`; a layout card whose flip has
    /// not reached its midpoint is counted face up (or face down) as the flip will leave
    /// it, turned cards in the order the layout turns them. Lists that do not describe a
    /// deal of `table` (no deal yet, or a deal being laid out) are returned unchanged.
    static DealState::Lists settled(DealState::Lists lists, const layouts::CoveringTable& table);

    /// The deal the snapshot in `record` holds, of the layout `table` describes, as it
    /// stands there (see problem for whether it is one).
    static DealState::Lists lists(const GameValues& record, const layouts::CoveringTable& table);

    /// Empty when the snapshot in `record` is a complete deal of the layout `table`
    /// describes: the deal order is the whole deck, every position 0-51 lies in exactly
    /// one place (layout, stock, open pile), the played-card status, the played count,
    /// the face-up cards and the top card agree with that, and the clock, moves and
    /// score are in range. Otherwise one short phrase saying what is wrong.
    static std::string problem(const GameValues& record, const layouts::CoveringTable& table);
};
