#pragma once
// What the statistics panel draws from the history and the Daily Deal's days: each
// layout's win rate over its last deals, the spread of scores, and a month of days.

#include <array>
#include <vector>

#include "records/DailyRecord.h"
#include "records/DealHistory.h"
#include "rules/LayoutCatalog.h"

namespace HistoryFigures {

/// Deals of one layout looked at for its win rate: its last kRateWindow at most.
inline constexpr int kRateWindow = 100;

struct WinRate {
    int deals = 0;  ///< 0: the layout has no finished deal in the history
    int wins = 0;
    bool operator==(const WinRate&) const = default;
};

/// Entry k: layout k's wins among its last kRateWindow finished deals.
std::array<WinRate, layouts::kLayoutCount> winRates(const std::vector<FinishedDeal>& deals);

struct ScoreBins {
    int width = 0;            ///< points a bin spans: bin i holds [i * width, (i + 1) * width)
    std::vector<int> counts;  ///< empty when there is no deal
    bool operator==(const ScoreBins&) const = default;
};

/// The scores of every deal in `deals` in `bins` bins of a round width (1, 2 or 5 times a
/// power of ten) that reach past the highest score.
ScoreBins scoreBins(const std::vector<FinishedDeal>& deals, int bins);

enum class DayMark { none, lost, won };

/// Entry d - 1: what day d of `year`-`month` holds in `days`.
std::vector<DayMark> monthMarks(const std::vector<DailyDay>& days, int year, int month);

}  // namespace HistoryFigures
