#pragma once
// Where a deal left its winning lines. Every move is a play or a draw that only undo takes
// back, so once a table cannot be won no later table of the same deal can: the tables
// after 0, 1, ..., n moves are winnable up to some move and lost from the next one on, and
// halving over the moves finds that last winnable table with a handful of solves instead
// of one per move. The search is stepped, one bounded solve a step, so a caller can spread
// it over frames.

#include <cstddef>
#include <optional>
#include <vector>

#include "rules/DealSolver.h"
#include "rules/SolverTable.h"

/// The table after the first `count` of `moves` (positions pressed from `start`, oldest
/// first: a layout position is a play, a stock position a draw), as the open pile's lists
/// record them. `count` beyond the moves stops at the last one.
SolverTable tableAfter(const SolverTable& start, const std::vector<int>& moves, std::size_t count);

class WinnablePrefix {
  public:
    struct Answer {
        enum class Kind {
            winnable,       ///< the table after `moves` moves can be won (`line` from there)
            neverWinnable,  ///< not even the deal's start can be won
            unknown         ///< the step budget ran out before the verdicts were in
        };
        Kind kind = Kind::unknown;
        /// Kind winnable: the most moves after which the table can still be won.
        int moves = 0;
        /// Kind winnable: a winning line from that table (positions to press in order).
        std::vector<int> line;
    };

    /// What is known of the tables after so many of the moves, kept from an earlier search
    /// of the same deal and moves: the most moves after which the table can be won (with
    /// its winning line once one was searched) and the fewest after which it cannot.
    struct Known {
        std::optional<int> winnable;
        std::optional<std::vector<int>> line;
        std::optional<int> lost;
    };

    /// Solves a step may run (the first a solve, the others resumes of a table cut short)
    /// before the search gives up as unknown.
    static constexpr int kDefaultStepBudget = 40;

    /// Searches the tables of the deal `start` after 0 .. moves.size() of `moves`, from
    /// what is `known` of them already.
    WinnablePrefix(const SolverTable& start, std::vector<int> moves,
                   int stepBudget = kDefaultStepBudget, Known known = {});

    /// One bounded solve on `solver`; the answer once the search is over, else nothing yet.
    /// The table after all the moves is asked first (is the player still on a winning
    /// line?), then the deal's start, then the halving between them; a table already known
    /// is not asked again, and an answer that follows from what is known takes no solve
    /// (but the search of its line, when that is not known).
    std::optional<Answer> step(DealSolver& solver);
    /// What the search knows so far.
    const Known& known() const { return known_; }

  private:
    /// The answer when what is known settles it, its line included.
    std::optional<Answer> settled() const;
    /// The next table to ask about, by its number of moves.
    int nextProbe() const;

    SolverTable start_;
    std::vector<int> moves_;
    int stepsLeft_;
    Known known_;
    // The probe under way (a solve cut short goes on with resume).
    std::optional<int> probe_;
};
