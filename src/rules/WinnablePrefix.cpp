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
        if (position < 0 || position >= kOpenPile) continue;
        if (position < layoutCards) {
            table.cleared |= 1u << position;
        } else {
            --table.stockLeft;
        }
        table.topValue = table.values[position];
    }
    return table;
}

WinnablePrefix::WinnablePrefix(const SolverTable& start, std::vector<int> moves, int stepBudget)
    : start_(start), moves_(std::move(moves)), stepsLeft_(stepBudget) {}

int WinnablePrefix::nextProbe() const {
    const int all = static_cast<int>(moves_.size());
    if (!lost_) return all;
    if (!winnable_) return 0;
    return (*winnable_ + *lost_) / 2;
}

std::optional<WinnablePrefix::Answer> WinnablePrefix::step(DealSolver& solver) {
    using Kind = Answer::Kind;
    if (stepsLeft_ <= 0) return Answer{};  // a search given no budget
    const bool resuming = probe_.has_value();
    const int probe = resuming ? *probe_ : nextProbe();
    const SolverTable table = tableAfter(start_, moves_, static_cast<std::size_t>(probe));
    Solution solution = resuming ? solver.resume(table) : solver.solve(table);
    --stepsLeft_;
    if (solution.verdict == Verdict::Unknown) {
        probe_ = probe;
        return stepsLeft_ == 0 ? std::optional<Answer>(Answer{}) : std::nullopt;
    }
    probe_.reset();
    if (solution.verdict == Verdict::Winnable) {
        winnable_ = probe;
        line_ = std::move(solution.line);
    } else {
        lost_ = probe;
    }
    const bool settled = !lost_ || (winnable_ && *lost_ - *winnable_ == 1);
    if (winnable_ && settled) return Answer{Kind::winnable, *winnable_, line_};
    if (lost_ == 0) return Answer{Kind::neverWinnable, 0, {}};
    // The budget is spent with the question still open.
    return stepsLeft_ == 0 ? std::optional<Answer>(Answer{}) : std::nullopt;
}
