#pragma once
// A player who never looks ahead, the yardstick of an easy deal: whenever a face-up
// layout card fits the top it plays one, the card that turns most cards over (of those,
// the lowest position), and it draws only when no card fits.

#include <vector>

#include "rules/SolverTable.h"

/// The presses the greedy player makes from `table` until the deal is won or lost (a
/// stock position is a draw); empty for a table with a problem().
std::vector<int> greedyLine(const SolverTable& table);
/// Whether that line clears the layout.
bool greedyWins(const SolverTable& table);
