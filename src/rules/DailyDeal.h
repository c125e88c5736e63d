#pragma once
// The Daily Deal: one deal a calendar day, the same on every device for the same date, on a
// layout chosen for the day and proved winnable. Candidate numbers come from the date by a
// fixed hash; the deal is the first candidate the solver proves winnable at a generous
// node limit, so it depends on nothing but the date and the rules.

#include <cstdint>
#include <optional>

#include "rules/CalendarDate.h"

struct DailyDeal {
    /// Positions the solver may look at per candidate: forty times the game's own limit,
    /// at which hardly any deal of any layout is left undecided.
    static constexpr std::int64_t kNodeLimit = 2'000'000;
    /// Candidates tried before the last one is taken as it is (never reached in practice:
    /// every layout wins more than half its deals).
    static constexpr int kMostCandidates = 40;

    int layout = 0;            ///< layout number 0-5
    std::uint32_t number = 0;  ///< deal number, valid for DealNumber

    /// The daily deal of that date, or nothing when year-month-day is not a date
    /// CalendarDate accepts. Takes a few milliseconds, at most a few seconds.
    static std::optional<DailyDeal> forDate(int year, int month, int day);
    static DailyDeal forDate(const CalendarDate& date);

    /// The layout of the day: the six take turns, one a day.
    static int layoutFor(const CalendarDate& date);
    /// The k-th candidate deal number of the day (k from 0).
    static std::uint32_t candidateNumber(const CalendarDate& date, int k);

    bool operator==(const DailyDeal&) const = default;
};
