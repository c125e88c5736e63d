#include "DailyCheck.h"

#include <chrono>
#include <map>
#include <mutex>

#include "rules/DailyDeal.h"

namespace server {

bool isCalendarDay(const std::string& day) {
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (day[i] < '0' || day[i] > '9') return false;
    const int y = std::stoi(day.substr(0, 4));
    const unsigned m = static_cast<unsigned>(std::stoi(day.substr(5, 2)));
    const unsigned d = static_cast<unsigned>(std::stoi(day.substr(8, 2)));
    return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{m},
                                       std::chrono::day{d}}
        .ok();
}

namespace {
constexpr std::size_t kDaysKept = 64;
}

std::optional<std::string> dailyDealProblem(const std::string& day, int layout,
                                            std::uint32_t deal) {
    // Working a day's deal out can take the solver a while: each day is worked out once
    // and kept. Posts name a few recent days; a flood of other dates only empties the memo.
    static std::mutex guard;
    static std::map<std::string, DailyDeal> known;
    DailyDeal daily;
    {
        std::lock_guard lock(guard);
        auto found = known.find(day);
        if (found == known.end()) {
            const std::optional<CalendarDate> date = CalendarDate::parse(day);
            if (!date) return "not that date's Daily Deal: the game has no deal for " + day;
            if (known.size() >= kDaysKept) known.clear();
            found = known.emplace(day, DailyDeal::forDate(*date)).first;
        }
        daily = found->second;
    }
    if (daily.layout != layout || daily.number != deal) return "not that date's Daily Deal";
    return std::nullopt;
}

}  // namespace server
