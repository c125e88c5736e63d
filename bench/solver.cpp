// The solver's figures, per layout: solve time over 10,000 numbered deals (mean, median,
// 99th percentile, maximum, share answered "unknown"), the share of 100,000 deals that can
// be won with its 95 % interval beside the share a greedy player wins, and the time a new
// deal takes to find a winnable one with "winnable deals only" on. Each benchmark runs once;
// the figures are its counters (times in milliseconds, shares in percent). Solve times and
// the switch use the game's node limit; the count uses a limit forty times larger.
//
//   build/release/bench/solver                       # everything (about half an hour)
//   build/release/bench/solver --benchmark_filter=SolveTime

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/Random.h"
#include "rules/DealNumber.h"
#include "rules/DealSolver.h"
#include "rules/GreedyPlayer.h"
#include "rules/LayoutCatalog.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kTimedDeals = 10'000;
constexpr std::uint32_t kCountedDeals = 100'000;
constexpr int kSwitchTrials = 2'000;
// The winnability count wants answers, not speed: a limit forty times the game's.
constexpr std::int64_t kCountingLimit = 40 * DealSolver::kDefaultNodeLimit;

SolverTable freshTable(int layout, std::uint32_t number) {
    const std::vector<int> order = DealNumber::order(number);
    std::array<int, 52> values{};
    std::copy(order.begin(), order.end(), values.begin());
    return SolverTable::fresh(layout, values);
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> sorted, double share) {
    std::sort(sorted.begin(), sorted.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1));
    return sorted[at];
}

void SolveTime(benchmark::State& state) {
    const int layout = static_cast<int>(state.range(0));
    DealSolver solver;
    std::vector<double> times;
    int unknown = 0;
    for (auto _ : state) {
        for (std::uint32_t number = 1; number <= kTimedDeals; ++number) {
            const SolverTable table = freshTable(layout, number);
            const Clock::time_point start = Clock::now();
            const Solution solution = solver.solve(table);
            times.push_back(millisecondsSince(start));
            unknown += solution.verdict == Verdict::Unknown ? 1 : 0;
        }
    }
    const double n = static_cast<double>(times.size());
    state.counters["mean_ms"] = std::accumulate(times.begin(), times.end(), 0.0) / n;
    state.counters["median_ms"] = percentile(times, 0.5);
    state.counters["p99_ms"] = percentile(times, 0.99);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["unknown_pct"] = 100.0 * unknown / n;
    state.SetLabel(std::string(layouts::layoutByNumber(layout)->name));
}

void Winnability(benchmark::State& state) {
    const int layout = static_cast<int>(state.range(0));
    DealSolver solver(kCountingLimit);
    int winnable = 0, unknown = 0, greedy = 0;
    for (auto _ : state) {
        for (std::uint32_t number = 1; number <= kCountedDeals; ++number) {
            const SolverTable table = freshTable(layout, number);
            const Verdict verdict = solver.solve(table).verdict;
            winnable += verdict == Verdict::Winnable ? 1 : 0;
            unknown += verdict == Verdict::Unknown ? 1 : 0;
            greedy += greedyWins(table) ? 1 : 0;
        }
    }
    // Wilson's interval for the share proved winnable.
    const double n = kCountedDeals, p = winnable / n, z = 1.96;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    state.counters["winnable_pct"] = 100 * p;
    state.counters["ci95_low_pct"] = 100 * (centre - half);
    state.counters["ci95_high_pct"] = 100 * (centre + half);
    state.counters["unknown_pct"] = 100.0 * unknown / n;
    state.counters["greedy_pct"] = 100.0 * greedy / n;
    state.SetLabel(std::string(layouts::layoutByNumber(layout)->name));
}

// What a new deal does with the switch on: numbers drawn until one is proved winnable.
void FirstWinnable(benchmark::State& state) {
    const int layout = static_cast<int>(state.range(0));
    DealSolver solver;
    std::vector<double> times;
    int draws = 0;
    for (auto _ : state) {
        for (int trial = 0; trial < kSwitchTrials; ++trial) {
            engine::Random random(static_cast<std::uint32_t>(trial) + 1);
            const Clock::time_point start = Clock::now();
            for (int tries = 0; tries < 60; ++tries) {
                ++draws;
                const SolverTable table = freshTable(layout, DealNumber::draw(random));
                if (solver.solve(table).verdict == Verdict::Winnable) break;
            }
            times.push_back(millisecondsSince(start));
        }
    }
    state.counters["mean_ms"] =
        std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    state.counters["p99_ms"] = percentile(times, 0.99);
    state.counters["draws_per_deal"] = static_cast<double>(draws) / kSwitchTrials;
    state.SetLabel(std::string(layouts::layoutByNumber(layout)->name));
}

}  // namespace

BENCHMARK(SolveTime)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(FirstWinnable)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Winnability)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kSecond);
