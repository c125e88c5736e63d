#pragma once
// The Daily Deal of a date, as the server checks a post that says it played it.

#include <cstdint>
#include <optional>
#include <string>

namespace server {

/// Whether `day` is written YYYY-MM-DD and is a calendar date.
bool isCalendarDay(const std::string& day);

/// Why a deal of `layout` and `deal` is not the Daily Deal of `day` (a calendar day), or
/// nothing when it is.
std::optional<std::string> dailyDealProblem(const std::string& day, int layout, std::uint32_t deal);

}  // namespace server
