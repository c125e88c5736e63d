#pragma once
// Where the statistics of one layout live in the two records: a win count, a best
// time and move count, the most stock cards left at a win, the best score and the
// losses. The "Tripeaks" win count is the one field kept in the second record.

#include <optional>

#include "records/GameValues.h"
#include "records/GameValuesImp.h"

struct LayoutStatistics {
    int* wins;
    int* bestMin;
    int* bestSec;
    int* bestMoves;
    int* cardsRemaining;
    int* bestScore;
    int* losses;

    /// The fields of layout number `layout` (0-5); nothing for any other number.
    static std::optional<LayoutStatistics> of(int layout, GameValues& record,
                                              GameValuesImp& second);
    /// Won deals over all six layouts.
    static int totalWins(const GameValues& record, const GameValuesImp& second);
};
