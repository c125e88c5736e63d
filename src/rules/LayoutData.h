#pragma once
// Everything about one layout that is data rather than behaviour.

#include <string_view>
#include <vector>

#include "rules/CoveringTable.h"
#include "rules/DealParameters.h"
#include "rules/LayoutGeometry.h"

namespace layouts {

/// One of the six layouts, the one home of what sets it apart: its number (the record's
/// `layout`), its name, its covering table, its deal parameters, where its slots lie,
/// how its played cards spin and how the play area fits a portrait screen. The table's
/// uncovered positions, ascending, are the cards the deal turns face up, in that order.
/// Its flight paths follow from its slots (FlightPaths.h); what other layers keep per
/// layout (the statistics fields, the scene's objects) is looked up by its number.
struct LayoutData {
    int number;
    std::string_view name;  ///< the controller's `layoutString` and the banner trigger
    CoveringTable table;
    DealParameters deal;
    LayoutGeometry geometry;
    /// Entry p: the whole turns the card at layout position p makes on its flight to the
    /// open pile (0 to 2); the tops of the figures spin most.
    std::vector<int> spinTurns;
    /// The play area's match weight in portrait, tuned so that the table fills a tall
    /// screen without touching the bars (landscape always matches the height).
    float portraitWeight;

    /// Layout cards of this layout (`cardTurnCheck`); the stock is cardTurnCheck() .. 50.
    int cardTurnCheck() const { return table.size(); }
};

}  // namespace layouts
