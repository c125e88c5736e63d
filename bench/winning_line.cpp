// What the lose panel's question costs, per layout: random games played to their end, then
// the last winnable table found by halving over their moves at the game's node limit. The
// counters: solves a question takes (median, maximum), its time in all (mean, 99th
// percentile, maximum; the game spreads it over frames, one solve a frame), and the share
// of questions left unknown once the step budget is spent. A hint that wins asks the same
// question of the table in play.
//
//   build/release/bench/winning_line

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <vector>

#include "rules/DealNumber.h"
#include "rules/LayoutCatalog.h"
#include "rules/PlayRule.h"
#include "rules/WinnablePrefix.h"

namespace {

constexpr std::uint32_t kGames = 300;

// The moves of a game of random presses from `start` until none is left.
std::vector<int> randomGame(const SolverTable& start, std::mt19937& rng) {
    const layouts::LayoutData& data = *layouts::layoutByNumber(start.layout);
    const int cards = data.cardTurnCheck();
    std::vector<int> moves;
    for (SolverTable table = start;; table = tableAfter(start, moves, moves.size())) {
        std::vector<int> presses;
        for (int p = 0; p < cards; ++p) {
            if ((table.cleared >> p & 1u) != 0) continue;
            bool faceUp = true;
            for (int q : data.table.coveredBy(p)) faceUp = faceUp && (table.cleared >> q & 1u);
            if (faceUp &&
                PlayRule::playableRank(table.values[p], table.topValue) != PlayRule::kNotPlayable)
                presses.push_back(p);
        }
        if (table.stockLeft > 0) presses.push_back(cards + table.stockLeft - 1);
        if (presses.empty()) return moves;
        moves.push_back(
            presses[std::uniform_int_distribution<std::size_t>(0, presses.size() - 1)(rng)]);
    }
}

void LastWinnableTable(benchmark::State& state) {
    const int layout = static_cast<int>(state.range(0));
    std::vector<double> millis;
    std::vector<int> solves;
    int unknown = 0;
    for (auto _ : state) {
        std::mt19937 rng(static_cast<unsigned>(layout));
        DealSolver solver;
        for (std::uint32_t number = 1; number <= kGames; ++number) {
            const std::vector<int> order = DealNumber::order(number);
            std::array<int, 52> values{};
            std::copy(order.begin(), order.end(), values.begin());
            const SolverTable start = SolverTable::fresh(layout, values);
            WinnablePrefix prefix(start, randomGame(start, rng));
            const auto began = std::chrono::steady_clock::now();
            int steps = 1;
            std::optional<WinnablePrefix::Answer> answer;
            while (!(answer = prefix.step(solver))) ++steps;
            millis.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                    .count());
            solves.push_back(steps);
            if (answer->kind == WinnablePrefix::Answer::Kind::unknown) ++unknown;
        }
    }
    std::sort(millis.begin(), millis.end());
    std::sort(solves.begin(), solves.end());
    state.counters["solves_median"] = solves[solves.size() / 2];
    state.counters["solves_max"] = solves.back();
    state.counters["ms_mean"] =
        std::accumulate(millis.begin(), millis.end(), 0.0) / static_cast<double>(millis.size());
    state.counters["ms_p99"] = millis[millis.size() * 99 / 100];
    state.counters["ms_max"] = millis.back();
    state.counters["unknown_pct"] = 100.0 * unknown / static_cast<double>(millis.size());
}

}  // namespace

BENCHMARK(LastWinnableTable)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);
