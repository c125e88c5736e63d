// The CPU one verified post costs the game-services server: the deal dealt from its number
// and a solver's winning line replayed with the game's rules and clock, on each layout
// (argument: the layout number).

#include <benchmark/benchmark.h>

#include <array>

#include "rules/DealNumber.h"
#include "rules/DealReplay.h"
#include "rules/DealSolver.h"

namespace {

void BM_ReplayWinningLine(benchmark::State& state) {
    const int layout = static_cast<int>(state.range(0));
    std::uint32_t number = 100;
    Solution solution;
    for (;; ++number) {
        const std::vector<int> order = DealNumber::order(number);
        std::array<int, 52> values{};
        std::copy(order.begin(), order.end(), values.begin());
        solution = DealSolver().solve(SolverTable::fresh(layout, values));
        if (solution.verdict == Verdict::Winnable) break;
    }
    std::vector<DealReplay::Press> presses;
    std::int64_t ms = 0;
    for (int p : solution.line) presses.push_back({p, ms += 900});
    for (auto _ : state) {
        const DealReplay::Outcome o = DealReplay::run(layout, DealNumber::order(number), presses);
        benchmark::DoNotOptimize(o.score);
    }
    state.counters["presses"] = static_cast<double>(presses.size());
}
BENCHMARK(BM_ReplayWinningLine)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
