#pragma once
// Everything about one layout that is data rather than behaviour.

#include <string_view>

#include "rules/CoveringTable.h"
#include "rules/DealParameters.h"

namespace layouts {

/// One of the six layouts: its number (the record's `layout`), its name, its covering
/// table and its deal parameters. The table's uncovered positions, ascending, are the
/// cards the deal turns face up, in that order.
struct LayoutData {
    int number;
    std::string_view name;  ///< the controller's `layoutString` and the banner trigger
    CoveringTable table;
    DealParameters deal;

    /// Layout cards of this layout (`cardTurnCheck`); the stock is cardTurnCheck() .. 50.
    int cardTurnCheck() const { return table.size(); }
};

}  // namespace layouts
