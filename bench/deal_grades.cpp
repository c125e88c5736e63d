// Grades and the game's solve per layout over many numbered deals, on several threads:
// the share of each grade (at a limit a hundred times the game's, so few stay unknown),
// the share the game's limit leaves unknown, and the time one solve takes at that limit
// (mean, 99th percentile, maximum), as CPU time of its thread, so that a busy machine
// stretches it less than the wall clock. Each benchmark runs once; the figures are its
// counters (times in milliseconds, shares in percent).
//
//   build/release/bench/deal_grades                   # 100,000 deals a layout, 8 threads
//   GRADE_DEALS=2000 GRADE_THREADS=4 build/release/bench/deal_grades

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <thread>
#include <vector>

#include "rules/DealGrade.h"
#include "rules/DealNumber.h"
#include "rules/LayoutCatalog.h"

namespace {

// Milliseconds of CPU time the calling thread has used.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr std::int64_t kGradingLimit = 100 * DealSolver::kDefaultNodeLimit;

std::uint32_t fromEnvironment(const char* name, std::uint32_t fallback) {
    const char* text = std::getenv(name);
    const long value = text ? std::atol(text) : 0;
    return value > 0 ? static_cast<std::uint32_t>(value) : fallback;
}

struct DealFigures {
    double milliseconds = 0;
    bool unknownAtGameLimit = false;
    DealGrade grade = DealGrade::Unknown;
};

void Grades(benchmark::State& state) {
    const int layout = static_cast<int>(state.range(0));
    const std::uint32_t deals = fromEnvironment("GRADE_DEALS", 100'000);
    const std::uint32_t threads = fromEnvironment("GRADE_THREADS", 8);
    std::vector<DealFigures> figures(deals);
    for (auto _ : state) {
        std::atomic<std::uint32_t> next{0};
        auto work = [&] {
            DealSolver game;
            DealGrader grader(kGradingLimit);
            for (std::uint32_t i; (i = next++) < deals;) {
                const SolverTable table = SolverTable::ofDealNumber(layout, i + 1);
                const double start = threadMilliseconds();
                const Verdict verdict = game.solve(table).verdict;
                figures[i].milliseconds = threadMilliseconds() - start;
                figures[i].unknownAtGameLimit = verdict == Verdict::Unknown;
                figures[i].grade = grader.grade(table);
            }
        };
        std::vector<std::thread> pool;
        for (std::uint32_t t = 0; t < threads; ++t) pool.emplace_back(work);
        for (std::thread& thread : pool) thread.join();
    }
    std::vector<double> times;
    std::array<int, 5> grades{};
    int unknown = 0;
    for (const DealFigures& deal : figures) {
        times.push_back(deal.milliseconds);
        unknown += deal.unknownAtGameLimit ? 1 : 0;
        ++grades[static_cast<std::size_t>(deal.grade)];
    }
    std::sort(times.begin(), times.end());
    const double n = static_cast<double>(deals);
    state.counters["mean_ms"] = std::accumulate(times.begin(), times.end(), 0.0) / n;
    state.counters["p99_ms"] = times[static_cast<std::size_t>(0.99 * (n - 1))];
    state.counters["max_ms"] = times.back();
    state.counters["unknown_pct"] = 100.0 * unknown / n;
    for (DealGrade grade : {DealGrade::Easy, DealGrade::Medium, DealGrade::Hard,
                            DealGrade::NotWinnable, DealGrade::Unknown}) {
        std::string name(gradeName(grade));
        std::replace(name.begin(), name.end(), ' ', '_');
        state.counters[name + "_pct"] = 100.0 * grades[static_cast<std::size_t>(grade)] / n;
    }
    state.SetLabel(std::string(layouts::layoutByNumber(layout)->name));
}

}  // namespace

BENCHMARK(Grades)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kSecond);
