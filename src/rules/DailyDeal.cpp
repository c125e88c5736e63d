/*
 * Turns a date into a layout and a deal number without any stored state. The day number picks the
 * layout and seeds a hash that yields a series of candidate numbers. The solver tries them in
 * order, and the first one proved winnable is the day's deal.
 */
#include "rules/DailyDeal.h"

#include <algorithm>

#include "rules/DealNumber.h"
#include "rules/DealSolver.h"
#include "rules/LayoutCatalog.h"

namespace {

// SplitMix64's finaliser: a fixed, well-mixed hash that every platform computes alike.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Keeps the daily numbers apart from any other use of the same hash.
constexpr std::uint64_t kDailySalt = 0x7D41'1C0D'A11E'5EEDull;

}  // namespace

std::optional<DailyDeal> DailyDeal::forDate(int year, int month, int day) {
    const std::optional<CalendarDate> date = CalendarDate::make(year, month, day);
    if (!date) return std::nullopt;
    return forDate(*date);
}

int DailyDeal::layoutFor(const CalendarDate& date) {
    return static_cast<int>(date.dayNumber() % layouts::kLayoutCount);
}

std::uint32_t DailyDeal::candidateNumber(const CalendarDate& date, int k) {
    const std::uint64_t key = mix(kDailySalt ^ static_cast<std::uint64_t>(date.dayNumber()));
    const std::uint64_t h = mix(key + static_cast<std::uint64_t>(k));
    // The remainder runs from 0 to kLargest - 1, so adding kSmallest gives a valid number, never
    // 0.
    return DealNumber::kSmallest +
           static_cast<std::uint32_t>(h % (DealNumber::kLargest - DealNumber::kSmallest + 1));
}

DailyDeal DailyDeal::forDate(const CalendarDate& date) {
    const int layout = layoutFor(date);
    // The limit counts positions, not time, so slow and fast devices settle on the same candidate.
    DealSolver solver(kNodeLimit);
    DailyDeal deal{layout, 0};
    // An undecided candidate is passed over like a lost one; if none is proved, the number from
    // the last round stays.
    for (int k = 0; k < kMostCandidates; ++k) {
        deal.number = candidateNumber(date, k);
        if (solver.solve(SolverTable::ofDealNumber(layout, deal.number)).verdict ==
            Verdict::Winnable)
            break;
    }
    return deal;
}
