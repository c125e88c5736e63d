#pragma once
// How hard a deal is, by what the solver can say of it:
//   Easy    the greedy player (rules/GreedyPlayer) wins it;
//   Medium  the greedy player loses, but some line that never draws while a face-up card
//           fits the top wins;
//   Hard    it can be won, but only by drawing at least once while a card fits: holding a
//           card back;
// NotWinnable when no line wins, Unknown while the solver has not decided.

#include <cstdint>
#include <string_view>

#include "rules/DealSolver.h"

enum class DealGrade { Easy, Medium, Hard, NotWinnable, Unknown };

/// Whether a deal of that grade can be won: Winnable for Easy, Medium and Hard.
Verdict verdictOf(DealGrade grade);
/// The grade's name as the player reads it ("Easy", "Medium", "Hard", "Not winnable",
/// "Unknown").
std::string_view gradeName(DealGrade grade);

/// Grades tables, keeping its solvers' work between calls.
class DealGrader {
  public:
    /// Each of the two searches a grade may need looks at no more than `nodeLimit`
    /// positions per call; `log2LossEntries` as for DealSolver.
    explicit DealGrader(std::int64_t nodeLimit = DealSolver::kDefaultNodeLimit,
                        int log2LossEntries = 18);

    /// The grade of `table`. Unknown when a search reached its limit; asking again about
    /// the same table searches on from where the last call stopped.
    DealGrade grade(const SolverTable& table);

  private:
    DealSolver anyDraw_;
    DealSolver drawWhenStuck_;
};
