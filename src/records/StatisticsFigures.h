#pragma once
// What the statistics panel shows, worked out from the two records: the repair of zero
// best values, then 42 texts (an all-layouts row and one row per layout, each with won
// deals, lost deals, best moves, best time, best run and best score).

#include <array>
#include <string>

#include "records/GameValues.h"
#include "records/GameValuesImp.h"
#include "rules/LayoutCatalog.h"

struct StatisticsFigures {
    static constexpr int kColumns = 6;  ///< won, lost, best moves, best time, best run, score
    static constexpr int kRows = 1 + layouts::kLayoutCount;  ///< all layouts, then each layout
    using Texts = std::array<std::string, kColumns * kRows>;

    /// Sets each best-moves field that holds 0 to 999, and the best minutes of each layout
    /// whose best time is 0:00 to 60 (both mean "no best": a record from before the
    /// sentinels, or edited by hand).
    static void repair(GameValues& record);
    /// The texts, row by row, each row in column order, from the records as they are
    /// (call repair first, as the panel does); the records are not changed. The all-layouts
    /// fewest moves shows a dash while no layout has a win (each holds the no-win 500).
    static Texts texts(GameValues& record, GameValuesImp& second);
    /// The best time over all layouts, "m:ss" (a player without a win sees "0:00"); the
    /// record is not changed.
    static std::string bestTime(GameValues& record);
};
