/*
 * Turns the records into figures ready to draw, without changing them or keeping state between
 * calls. winRates() and scoreBins() work on the deal history, monthMarks() on the daily deals.
 */
#include "records/HistoryFigures.h"

#include <algorithm>

namespace HistoryFigures {

std::array<WinRate, layouts::kLayoutCount> winRates(const std::vector<FinishedDeal>& deals) {
    std::array<WinRate, layouts::kLayoutCount> rates{};
    // Newest first, until each layout has its window full.
    for (auto it = deals.rbegin(); it != deals.rend(); ++it) {
        if (it->layout < 0 || it->layout >= layouts::kLayoutCount) continue;
        WinRate& rate = rates[static_cast<std::size_t>(it->layout)];
        // Older deals of a full layout are passed over, while the walk goes on for the other
        // layouts.
        if (rate.deals == kRateWindow) continue;
        ++rate.deals;
        if (it->won) ++rate.wins;
    }
    return rates;
}

ScoreBins scoreBins(const std::vector<FinishedDeal>& deals, int bins) {
    if (deals.empty() || bins <= 0) return {};
    int highest = 0;
    for (const FinishedDeal& deal : deals) highest = std::max(highest, deal.score);
    // The least round width whose bins reach past the highest score.
    const long long least = highest / bins + 1;
    long long width = 1;
    // Tries 1, 2, 5, 10, 20, 50 and so on. A highest score of 4730 in 10 bins needs at least 474,
    // so the width becomes 500 and 4730 falls in bin 9, the last.
    for (long long power = 1;; power *= 10) {
        const long long steps[] = {power, 2 * power, 5 * power};
        const auto found = std::find_if(std::begin(steps), std::end(steps),
                                        [least](long long s) { return s >= least; });
        if (found != std::end(steps)) {
            width = *found;
            break;
        }
    }
    ScoreBins result{static_cast<int>(width), std::vector<int>(static_cast<std::size_t>(bins), 0)};
    for (const FinishedDeal& deal : deals) {
        // The lower bound puts negative scores in the first bin instead of before the vector.
        const auto bin = std::clamp<long long>(deal.score / width, 0, bins - 1);
        ++result.counts[static_cast<std::size_t>(bin)];
    }
    return result;
}

std::vector<DayMark> monthMarks(const std::vector<DailyDay>& days, int year, int month) {
    std::vector<DayMark> marks(static_cast<std::size_t>(CalendarDate::daysInMonth(year, month)),
                               DayMark::none);
    for (const DailyDay& day : days) {
        if (day.date.year != year || day.date.month != month) continue;
        // Day 1 sits at index 0. Were a date to appear twice, the later entry would decide its
        // mark.
        marks[static_cast<std::size_t>(day.date.day - 1)] = day.won ? DayMark::won : DayMark::lost;
    }
    return marks;
}

}  // namespace HistoryFigures
