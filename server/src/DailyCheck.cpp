#include "DailyCheck.h"

#include <chrono>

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

std::optional<std::string> dailyDealProblem(const std::string& day, int layout,
                                            std::uint32_t deal) {
    // The day's deal is not known to the rules yet: the date is recorded as the player
    // said, and every deal is taken as that day's.
    (void)day;
    (void)layout;
    (void)deal;
    return std::nullopt;
}

}  // namespace server
