/*
 * Checks, parses and prints calendar dates and converts them to and from a count of days since
 * 1970-01-01. Text goes through parse to make, which accepts only real days within the year range.
 * Day arithmetic goes through dayNumber and back through fromDayNumber, which must stay exact
 * inverses and so share the same offsets.
 */
#include "rules/CalendarDate.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// Howard Hinnant's days-from-civil and its inverse: exact over the whole Gregorian range.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years run from March here, so a leap day comes last and January and February belong to the
    // year before.
    y -= m <= 2;
    // Subtracting 399 first makes the division round down for negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Worked for 1970-01-01: y is 1969, era 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080
    // - 719468 gives 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::optional<int> digits(std::string_view text) {
    int value = 0;
    // from_chars would accept a leading minus, so every character is checked first; empty text
    // fails in from_chars itself.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

bool CalendarDate::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CalendarDate::daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<CalendarDate> CalendarDate::make(int year, int month, int day) {
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    // A month outside 1 to 12 has 0 days, so this test rejects it too.
    if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    return CalendarDate{year, month, day};
}

std::optional<CalendarDate> CalendarDate::parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = digits(text.substr(0, 4));
    const auto month = digits(text.substr(5, 2));
    const auto day = digits(text.substr(8, 2));
    if (!year || !month || !day) return std::nullopt;
    return make(*year, *month, *day);
}

CalendarDate CalendarDate::fromDayNumber(std::int64_t dayNumber) {
    dayNumber = std::clamp(dayNumber, CalendarDate{kFirstYear, 1, 1}.dayNumber(),
                           CalendarDate{kLastYear, 12, 31}.dayNumber());
    const std::int64_t z = dayNumber + 719468;
    const std::int64_t era = z / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days counted so far, so that dividing by 365 cannot run into the next
    // year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const auto y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    return CalendarDate{y, static_cast<int>(m), static_cast<int>(d)};
}

std::int64_t CalendarDate::dayNumber() const {
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

// Adding 7 keeps the sum positive before 1970: day -1 gives 9 % 7 = 2, a Wednesday.
int CalendarDate::weekday() const {
    // 1970-01-01 was a Thursday (3 counting from Monday).
    return static_cast<int>((dayNumber() % 7 + 7 + 3) % 7);
}

std::string CalendarDate::text() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}
