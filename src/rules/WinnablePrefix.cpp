/*
 * Finds the last table of a deal that can still be won by narrowing the gap between a known
 * winnable move count and a known lost one. Each step asks settled whether the bounds already give
 * the answer, otherwise takes a table from nextProbe, rebuilds it with tableAfter and runs the
 * solver once. The verdict moves one bound, and a solve cut short is resumed in the next step.
 */
#include "rules/WinnablePrefix.h"

#include <algorithm>
#include <utility>

#include "rules/CardPositions.h"
#include "rules/LayoutCatalog.h"

SolverTable tableAfter(const SolverTable& start, const std::vector<int>& moves, std::size_t count) {
    SolverTable table = start;
    const layouts::LayoutData* data = layouts::layoutByNumber(start.layout);
    if (data == nullptr) return table;
    const int layoutCards = data->cardTurnCheck();
    count = std::min(count, moves.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int position = moves[i];
        // The open pile's own position and anything outside the deal is skipped.
        if (position < 0 || position >= kOpenPile) continue;
        if (position < layoutCards) {
            table.cleared |= 1u << position;
        } else {
            // Only the count falls, whichever stock position was pressed, so draws must be listed
            // in the order they were made.
            --table.stockLeft;
        }
        table.topValue = table.values[position];
    }
    return table;
}

WinnablePrefix::WinnablePrefix(const SolverTable& start, std::vector<int> moves, int stepBudget,
                               Known known)
    : start_(start), moves_(std::move(moves)), stepsLeft_(stepBudget), known_(std::move(known)) {}

std::optional<WinnablePrefix::Answer> WinnablePrefix::settled() const {
    using Kind = Answer::Kind;
    if (known_.lost == 0) return Answer{Kind::neverWinnable, 0, {}};
    const int all = static_cast<int>(moves_.size());
    const std::optional<int>& winnable = known_.winnable;
    if (!winnable || !known_.line) return std::nullopt;
    // With 10 moves, winnable 6 and lost 7 settle at 6. An unset lost never equals a number, so
    // then only winnable 10 settles it.
    if (*winnable == all || known_.lost == *winnable + 1)
        return Answer{Kind::winnable, *winnable, *known_.line};
    return std::nullopt;
}

// With 10 moves and nothing known this asks 10, then 0, then 5; if 5 can be won, (5 + 10) / 2 = 7
// comes next.
int WinnablePrefix::nextProbe() const {
    const int all = static_cast<int>(moves_.size());
    const std::optional<int>& winnable = known_.winnable;
    // Settled but for the line of the last winnable table.
    if (winnable && (*winnable == all || known_.lost == *winnable + 1)) return *winnable;
    if (!known_.lost) return all;
    if (!winnable) return 0;
    // The bounds are at least 2 apart here, so the midpoint lies strictly between them and each
    // verdict narrows the gap.
    return (*winnable + *known_.lost) / 2;
}

std::optional<WinnablePrefix::Answer> WinnablePrefix::step(DealSolver& solver) {
    if (std::optional<Answer> answer = settled()) return answer;
    if (stepsLeft_ <= 0) return Answer{};  // a search given no budget
    const bool resuming = probe_.has_value();
    const int probe = resuming ? *probe_ : nextProbe();
    const SolverTable table = tableAfter(start_, moves_, static_cast<std::size_t>(probe));
    Solution solution = resuming ? solver.resume(table) : solver.solve(table);
    --stepsLeft_;
    if (solution.verdict == Verdict::Unknown) {
        // Kept so that the next step resumes this same table instead of choosing another.
        probe_ = probe;
        return stepsLeft_ == 0 ? std::optional<Answer>(Answer{}) : std::nullopt;
    }
    probe_.reset();
    if (solution.verdict == Verdict::Winnable) {
        // Bound and line are replaced together, so the line belongs to the new winnable table.
        known_.winnable = probe;
        known_.line = std::move(solution.line);
    } else {
        known_.lost = probe;
    }
    if (std::optional<Answer> answer = settled()) return answer;
    // The budget is spent with the question still open.
    return stepsLeft_ == 0 ? std::optional<Answer>(Answer{}) : std::nullopt;
}
