#pragma once
// A day of the proleptic Gregorian calendar, as a player's local date names it. Days are
// also counted from 1970-01-01 (day 0), so the next day, a gap and a weekday are
// arithmetic.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CalendarDate {
    static constexpr int kFirstYear = 1970;
    static constexpr int kLastYear = 9999;

    int year = kFirstYear;
    int month = 1;  ///< 1 .. 12
    int day = 1;    ///< 1 .. daysInMonth(year, month)

    /// The date, when year (kFirstYear .. kLastYear), month and day name a real day.
    static std::optional<CalendarDate> make(int year, int month, int day);
    /// The date written "YYYY-MM-DD", when it names a real day.
    static std::optional<CalendarDate> parse(std::string_view text);
    /// The date `dayNumber` days after 1970-01-01 (clamped to the years above).
    static CalendarDate fromDayNumber(std::int64_t dayNumber);

    static bool isLeapYear(int year);
    /// Days in `month` (1 .. 12) of `year`; 0 for another month number.
    static int daysInMonth(int year, int month);

    /// Days since 1970-01-01.
    std::int64_t dayNumber() const;
    /// 0 Monday .. 6 Sunday.
    int weekday() const;
    /// "YYYY-MM-DD".
    std::string text() const;

    auto operator<=>(const CalendarDate&) const = default;
};
