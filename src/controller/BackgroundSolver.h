#pragma once
// The solver's answer about a table, searched beside the game until it is decided: on
// the window's worker thread, or a bounded step a frame in the page and the headless
// runner (see engine::BackgroundWork). The answer comes on the main thread, between
// frames. One question at a time: asking another drops the one before.

#include <cstdint>
#include <functional>

#include "rules/DealGrade.h"
#include "rules/DealSolver.h"
#include "rules/WinnablePrefix.h"

namespace engine {
class BackgroundWork;
}

class BackgroundSolver {
  public:
    /// Positions one step looks at: the game's limit, a few milliseconds.
    static constexpr std::int64_t kStepNodes = DealSolver::kDefaultNodeLimit;
    /// Steps a question may take before it is answered Unknown: far past any deal the
    /// solver has met (about half a minute of one core).
    static constexpr int kMostSteps = 6'000;

    /// `work` must outlive this.
    explicit BackgroundSolver(engine::BackgroundWork& work) : work_(work) {}
    /// Drops the question under way: its answer never comes.
    ~BackgroundSolver();
    BackgroundSolver(const BackgroundSolver&) = delete;
    BackgroundSolver& operator=(const BackgroundSolver&) = delete;

    /// Whether `table` can be won, and how: `answer` gets the solution once it is
    /// Winnable or NotWinnable (Unknown only for a table with a problem() or one past
    /// kMostSteps).
    void decide(const SolverTable& table, std::function<void(const Solution&)> answer);
    /// The grade of `table` (rules/DealGrade), answered the same way.
    void grade(const SolverTable& table, std::function<void(DealGrade)> answer);
    /// The last winnable table of `prefix`'s deal (rules/WinnablePrefix), a solve a step;
    /// `answer` gets its answer and what the search came to know.
    void lastWinnable(
        WinnablePrefix prefix,
        std::function<void(const WinnablePrefix::Answer&, const WinnablePrefix::Known&)> answer);
    /// Drops the question under way, if any.
    void cancel();
    /// Whether a question waits for its answer.
    bool asking() const { return ticket_ != 0; }

  private:
    engine::BackgroundWork& work_;
    std::uint64_t ticket_ = 0;
};
