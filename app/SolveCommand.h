#pragma once
// tripeaks --solve LAYOUT DEAL: the solver's verdict on one numbered deal, for players.

#include <cstdint>
#include <string>

/// Lines naming the deal and its verdict and, for a winnable deal, the positions to press
/// in order (those of the stock draw a card) and its grade; `layout` 0-5, `deal` a valid
/// deal number.
std::string solveReport(int layout, std::uint32_t deal);
