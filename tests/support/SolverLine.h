#pragma once
// The solver's winning line for a numbered deal, for tests that play a won deal through.

#include <cstdint>
#include <vector>

#include "rules/DealSolver.h"
#include "rules/SolverTable.h"

/// The positions to press to win deal `number` on `layout`; empty when the game's search
/// limit finds no win.
inline std::vector<int> solverLine(int layout, std::uint32_t number) {
    const Solution s = DealSolver().solve(SolverTable::ofDealNumber(layout, number));
    return s.verdict == Verdict::Winnable ? s.line : std::vector<int>{};
}
