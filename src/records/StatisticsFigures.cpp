/*
 * Works out the statistics texts by visiting each layout through LayoutStatistics, whose pointers
 * lead to that layout's fields in the records. repair writes through these pointers, while
 * bestTime and texts only read them. It has to run first, since a leftover zero would win each
 * search for a minimum.
 */
#include "records/StatisticsFigures.h"

#include <algorithm>
#include <limits>

#include "records/LayoutStatistics.h"
#include "rules/ClockRules.h"
#include "rules/LayoutCatalog.h"

namespace {

constexpr int kRepairedMoves = 999;
constexpr int kNoWinMoves = 500;
constexpr int kNoWinMinutes = 60;
constexpr int kSecondsPerHour = 3600;
constexpr const char* kNoFigure = "\u2014";

}  // namespace

void StatisticsFigures::repair(GameValues& record) {
    // LayoutStatistics::of takes both records, but this function receives only one, so a default
    // record fills the second place.
    GameValuesImp unused;
    for (int layout = 0; layout < layouts::kLayoutCount; ++layout) {
        const LayoutStatistics family = *LayoutStatistics::of(layout, record, unused);
        if (*family.bestMoves == 0) *family.bestMoves = kRepairedMoves;
        if (*family.bestMin == 0 && *family.bestSec == 0) *family.bestMin = kNoWinMinutes;
    }
}

std::string StatisticsFigures::bestTime(GameValues& record) {
    GameValuesImp unused;
    int best = std::numeric_limits<int>::max();
    for (int layout = 0; layout < layouts::kLayoutCount; ++layout) {
        const LayoutStatistics family = *LayoutStatistics::of(layout, record, unused);
        // Compared in seconds: 2:05 is 125 and beats 4:10, which is 250. A layout without a win
        // counts as 3600, so it loses to any time under an hour.
        best = std::min(best, *family.bestMin * 60 + *family.bestSec);
    }
    // If 3600 is the smallest, both remainders are 0 and the text is 0:00; 125 gives 2 minutes and
    // 5 seconds.
    return ClockRules::text((best % kSecondsPerHour) / 60, best % 60);
}

StatisticsFigures::Texts StatisticsFigures::texts(GameValues& record, GameValuesImp& second) {
    Texts texts;
    int lost = 0;
    int fewestMoves = std::numeric_limits<int>::max();
    // Starts at the lowest int, so the first layout's score replaces it whatever its value.
    int bestScore = std::numeric_limits<int>::min();
    for (int layout = 0; layout < layouts::kLayoutCount; ++layout) {
        const LayoutStatistics family = *LayoutStatistics::of(layout, record, second);
        lost += *family.losses;
        fewestMoves = std::min(fewestMoves, *family.bestMoves);
        bestScore = std::max(bestScore, *family.bestScore);
        // Row 0 is left for the totals: layout 0 fills entries 6 to 11, layout 1 entries 12 to 17.
        const int row = (layout + 1) * kColumns;
        texts[row + 0] = std::to_string(*family.wins);
        texts[row + 1] = std::to_string(*family.losses);
        texts[row + 2] = *family.bestMoves == kNoWinMoves ? "0" : std::to_string(*family.bestMoves);
        texts[row + 3] = *family.bestMin == kNoWinMinutes
                             ? "0:00"
                             : ClockRules::text(*family.bestMin, *family.bestSec);
        // Winning runs are kept over all layouts only.
        texts[row + 4] = std::to_string(record.Beststrek);
        texts[row + 5] = std::to_string(*family.bestScore);
    }
    texts[0] = std::to_string(LayoutStatistics::totalWins(record, second));
    texts[1] = std::to_string(lost);
    // With no win anywhere every layout holds the no-win 500: there is no fewest yet.
    texts[2] = fewestMoves == kNoWinMoves ? kNoFigure : std::to_string(fewestMoves);
    texts[3] = bestTime(record);
    texts[4] = std::to_string(record.Beststrek);
    texts[5] = std::to_string(bestScore);
    return texts;
}
