// The solver against a plain exhaustive search over seeded deals of every layout, from the
// deal's start and from tables part-way through; every winning line it gives is checked
// press by press in the plain model.

#include <gtest/gtest.h>

#include <random>

#include "rules/DealNumber.h"
#include "rules/DealSolver.h"
#include "rules/LayoutCatalog.h"
#include "rules/PlainSearch.h"

namespace {

// Deals compared from the start, per layout (the plain search takes far longer on the
// layouts with many tables to look at), and tables part-way through a deal, per layout.
// A sanitizer build runs a fifth of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kShare = 5;
#else
constexpr int kShare = 1;
#endif
constexpr std::array<std::uint32_t, 6> kDeals{1000 / kShare, 150 / kShare, 1000 / kShare,
                                              150 / kShare,  300 / kShare, 150 / kShare};
constexpr std::array<int, 6> kTablesPartWay{2000 / kShare, 800 / kShare,  2000 / kShare,
                                            1000 / kShare, 2000 / kShare, 2000 / kShare};
// Large enough that no deal of the test runs out of positions: the comparison is exact.
constexpr std::int64_t kNoLimit = 200'000'000;

std::array<int, 52> valuesOf(std::uint32_t number) {
    const std::vector<int> order = DealNumber::order(number);
    std::array<int, 52> values{};
    std::copy(order.begin(), order.end(), values.begin());
    return values;
}

// The table after `moves` random presses of the plain model from the deal's start.
SolverTable partWay(int layout, std::uint32_t number, std::mt19937& rng) {
    SolverTable table = SolverTable::fresh(layout, valuesOf(number));
    PlainModel model(table);
    const int moves = std::uniform_int_distribution<int>(12, 36)(rng);
    for (int i = 0; i < moves; ++i) {
        std::vector<int> presses;
        for (int p = 0; p < 51; ++p)
            if (model.canPress(p)) presses.push_back(p);
        if (presses.empty()) break;
        const int position =
            presses[std::uniform_int_distribution<std::size_t>(0, presses.size() - 1)(rng)];
        model.press(position);
        const int cards = layouts::layoutByNumber(layout)->cardTurnCheck();
        if (position < cards) {
            table.cleared |= 1u << position;
        } else {
            --table.stockLeft;
        }
        table.topValue = table.values[position];
    }
    return table;
}

void expectAgreement(const SolverTable& table, DealSolver& solver, int& winnable) {
    const Solution fast = solver.solve(table);
    PlainSearch plain;
    const bool exact = plain.winnable(table);
    ASSERT_NE(fast.verdict, Verdict::Unknown);
    ASSERT_EQ(fast.verdict == Verdict::Winnable, exact);
    if (exact) {
        ++winnable;
        EXPECT_TRUE(lineWins(table, fast.line));
    }
}

}  // namespace

class SolverAgreement : public testing::TestWithParam<int> {};

TEST_P(SolverAgreement, MatchesThePlainSearchFromTheStartAndEveryLineWins) {
    const int layout = GetParam();
    DealSolver solver(kNoLimit);
    int winnable = 0;
    const std::uint32_t deals = kDeals[layout];
    // Every kShare-th deal number, so that a sanitizer run samples the same range as a full
    // one (the few unwinnable Flowers deals among the first 150 are 56 and 131).
    for (std::uint32_t i = 0; i < deals; ++i) {
        const std::uint32_t number = 1 + i * kShare;
        SCOPED_TRACE("deal " + std::to_string(number));
        expectAgreement(SolverTable::fresh(layout, valuesOf(number)), solver, winnable);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(winnable, 0);
}

TEST_P(SolverAgreement, MatchesThePlainSearchPartWayThroughADeal) {
    const int layout = GetParam();
    DealSolver solver(kNoLimit);
    std::mt19937 rng(static_cast<unsigned>(layout) + 7);
    int winnable = 0;
    for (int i = 0; i < kTablesPartWay[layout]; ++i) {
        const std::uint32_t number = 50'000 + static_cast<std::uint32_t>(i);
        const SolverTable table = partWay(layout, number, rng);
        SCOPED_TRACE("deal " + std::to_string(number) + " part-way");
        ASSERT_EQ(table.problem(), "");
        expectAgreement(table, solver, winnable);
        if (HasFatalFailure()) return;
    }
    // Random presses lose many deals: both verdicts occur, so both sides of the comparison
    // were exercised.
    EXPECT_GT(winnable, 0);
    EXPECT_LT(winnable, kTablesPartWay[layout]);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, SolverAgreement, testing::Range(0, layouts::kLayoutCount),
                         [](const auto& info) {
                             return std::string(layouts::layoutByNumber(info.param)->name);
                         });

TEST(DealSolver, AClearedLayoutIsWonWithNothingToPress) {
    SolverTable table = SolverTable::fresh(0, valuesOf(3));
    table.cleared = (1u << 28) - 1;
    table.topValue = table.values[0];
    const Solution solution = DealSolver().solve(table);
    EXPECT_EQ(solution.verdict, Verdict::Winnable);
    EXPECT_TRUE(solution.line.empty());
}

TEST(DealSolver, GivesUpAsUnknownAtItsLimitAndAnswersAgainWithRoom) {
    // A deal that needs more than a handful of positions either way.
    SolverTable table = SolverTable::fresh(0, valuesOf(11));
    DealSolver tight(5);
    const Solution cut = tight.solve(table);
    EXPECT_EQ(cut.verdict, Verdict::Unknown);
    EXPECT_TRUE(cut.line.empty());
    const Solution full = DealSolver().solve(table);
    EXPECT_NE(full.verdict, Verdict::Unknown);
    EXPECT_EQ(full.verdict == Verdict::Winnable, PlainSearch().winnable(table));
}

TEST(DealSolver, ResumingASearchCutShortReachesTheFullAnswer) {
    // Gridlock deals that a small limit cannot settle, both ways.
    DealSolver full(kNoLimit);
    DealSolver tight(2'000);
    int resumed = 0;
    for (std::uint32_t number = 1; resumed < 6 && number < 200; ++number) {
        const SolverTable table = SolverTable::fresh(5, valuesOf(number));
        if (tight.solve(table).verdict != Verdict::Unknown) continue;
        SCOPED_TRACE("deal " + std::to_string(number));
        ++resumed;
        const Verdict expected = full.solve(table).verdict;
        Solution step;
        for (int i = 0; i < 1000 && step.verdict == Verdict::Unknown; ++i)
            step = tight.resume(table);
        EXPECT_EQ(step.verdict, expected);
        if (step.verdict == Verdict::Winnable) {
            EXPECT_TRUE(lineWins(table, step.line));
        }
        // What one deal proved lost says nothing about another: resuming on another table
        // starts afresh.
        const SolverTable other = SolverTable::fresh(5, valuesOf(number + 1000));
        EXPECT_EQ(DealSolver(kNoLimit).resume(other).verdict == Verdict::Winnable,
                  PlainSearch().winnable(other));
        Solution afterOther;
        for (int i = 0; i < 1000 && afterOther.verdict == Verdict::Unknown; ++i)
            afterOther = tight.resume(other);
        EXPECT_EQ(afterOther.verdict == Verdict::Winnable, PlainSearch().winnable(other));
    }
    EXPECT_EQ(resumed, 6);
}

TEST(DealSolver, ATableThatCannotOccurIsUnknownAndSaysWhy) {
    const std::array<int, 52> values = valuesOf(5);
    struct Case {
        const char* what;
        SolverTable table;
    };
    std::vector<Case> cases;
    auto with = [&](const char* what, auto change) {
        SolverTable table = SolverTable::fresh(0, values);
        change(table);
        cases.push_back({what, table});
    };
    with("no layout", [](SolverTable& t) { t.layout = 6; });
    with("not a whole deck", [](SolverTable& t) { t.values[3] = t.values[4]; });
    with("stock too large", [](SolverTable& t) { t.stockLeft = 24; });
    with("negative stock", [](SolverTable& t) { t.stockLeft = -1; });
    with("a stock position played", [](SolverTable& t) { t.cleared = 1u << 28; });
    with("played under its coverer", [](SolverTable& t) { t.cleared = 1u << 9; });
    with("top still in the layout", [](SolverTable& t) { t.topValue = t.values[20]; });
    with("top still in the stock", [](SolverTable& t) { t.topValue = t.values[30]; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(c.table.problem(), "");
        EXPECT_EQ(DealSolver().solve(c.table).verdict, Verdict::Unknown);
    }
    EXPECT_EQ(SolverTable::fresh(0, values).problem(), "");
}

TEST(DealNumber, EachNumberDealsOneWholeDeckAgainAndAgain) {
    const std::vector<int> first = DealNumber::order(12345);
    EXPECT_TRUE(DeckOrder::isWholeDeck(first));
    EXPECT_EQ(DealNumber::order(12345), first);
    EXPECT_NE(DealNumber::order(12346), first);
}

TEST(DealNumber, ReadsOnlyNumbersItHandsOut) {
    const std::vector<std::pair<const char*, std::optional<std::uint32_t>>> cases{
        {"1", 1u},
        {"999999999", 999'999'999u},
        {"000042", 42u},
        {"0", std::nullopt},
        {"1000000000", std::nullopt},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"12a", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DealNumber::parse(text), expected) << text;
}
