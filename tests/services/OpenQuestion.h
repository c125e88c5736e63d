#pragma once
// A deal the game's own search limit leaves undecided: what the background search is for.

#include <cstdint>

#include "rules/DealSolver.h"
#include "rules/SolverTable.h"

/// The first Gridlock deal, from number `from` on, that the game's limit leaves undecided.
inline SolverTable openQuestion(std::uint32_t from) {
    DealSolver game;
    for (std::uint32_t number = from;; ++number) {
        const SolverTable table = SolverTable::ofDealNumber(5, number);
        if (game.solve(table).verdict == Verdict::Unknown) return table;
    }
}
