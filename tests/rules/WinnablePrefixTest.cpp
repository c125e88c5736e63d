// The last winnable table of a deal, found by halving over its moves: checked against the
// plain exhaustive search on random games played to their end, on every layout.

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "rules/DealNumber.h"
#include "rules/LayoutCatalog.h"
#include "rules/PlainSearch.h"
#include "rules/WinnablePrefix.h"

namespace {

// Games per layout; the plain search is slow under a sanitizer, which plays a few.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kGamesPerLayout = 3;
#else
constexpr int kGamesPerLayout = 10;
#endif
// Large enough that every table of the test is answered in one solve, so the steps count
// the tables asked about.
constexpr std::int64_t kNoLimit = 200'000'000;

// Random presses of the plain model from `start` until none is left: a game played to
// its loss (or, rarely, its win), as the moves the open pile records.
std::vector<int> randomGame(const SolverTable& start, std::mt19937& rng) {
    PlainModel model(start);
    std::vector<int> moves;
    for (;;) {
        std::vector<int> presses;
        for (int p = 0; p < 51; ++p)
            if (model.canPress(p)) presses.push_back(p);
        if (presses.empty()) return moves;
        const int position =
            presses[std::uniform_int_distribution<std::size_t>(0, presses.size() - 1)(rng)];
        model.press(position);
        moves.push_back(position);
    }
}

WinnablePrefix::Answer search(WinnablePrefix prefix, DealSolver& solver, int& steps) {
    for (steps = 1;; ++steps)
        if (std::optional<WinnablePrefix::Answer> answer = prefix.step(solver)) return *answer;
}

}  // namespace

class LastWinnableTable : public testing::TestWithParam<int> {};

TEST_P(LastWinnableTable, IsWinnableAndTheNextOneIsNot) {
    const int layout = GetParam();
    std::mt19937 rng(static_cast<unsigned>(layout) + 7);
    DealSolver solver(kNoLimit);
    int onALine = 0;
    for (std::uint32_t number = 1; number <= kGamesPerLayout; ++number) {
        SCOPED_TRACE("deal " + std::to_string(number));
        const SolverTable start = SolverTable::ofDealNumber(layout, number);
        const std::vector<int> moves = randomGame(start, rng);
        int steps = 0;
        const WinnablePrefix::Answer answer = search(WinnablePrefix(start, moves), solver, steps);
        ASSERT_NE(answer.kind, WinnablePrefix::Answer::Kind::unknown);
        // The solver's verdicts from the start are checked against the plain search on
        // their own; here only the boundary is.
        if (solver.solve(start).verdict == Verdict::NotWinnable) {
            EXPECT_EQ(answer.kind, WinnablePrefix::Answer::Kind::neverWinnable);
            continue;
        }
        ASSERT_EQ(answer.kind, WinnablePrefix::Answer::Kind::winnable);
        const auto k = static_cast<std::size_t>(answer.moves);
        ASSERT_LE(k, moves.size());
        const SolverTable last = tableAfter(start, moves, k);
        EXPECT_TRUE(PlainSearch().winnable(last));
        EXPECT_TRUE(lineWins(last, answer.line));
        if (k < moves.size()) {
            EXPECT_FALSE(PlainSearch().winnable(tableAfter(start, moves, k + 1)));
            ++onALine;
        }
        // Halving: the end, the start, then about log2 of the moves.
        EXPECT_LE(steps, 2 + std::bit_width(moves.size()));
    }
    EXPECT_GT(onALine, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, LastWinnableTable, testing::Range(0, layouts::kLayoutCount));

TEST(LastWinnableTable, AGameStillOnItsLineIsAnsweredAtItsEndAndABudgetOfNothingIsUnknown) {
    const SolverTable start = SolverTable::ofDealNumber(0, 3);
    DealSolver solver;
    const Solution whole = solver.solve(start);
    ASSERT_EQ(whole.verdict, Verdict::Winnable);
    const std::vector<int> halfway(whole.line.begin(), whole.line.begin() + 10);
    int steps = 0;
    const WinnablePrefix::Answer answer = search(WinnablePrefix(start, halfway), solver, steps);
    EXPECT_EQ(answer.kind, WinnablePrefix::Answer::Kind::winnable);
    EXPECT_EQ(answer.moves, 10);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(lineWins(tableAfter(start, halfway, 10), answer.line));

    EXPECT_EQ(WinnablePrefix(start, halfway, 0).step(solver)->kind,
              WinnablePrefix::Answer::Kind::unknown);
    // A solver that can look at almost nothing runs out of steps.
    DealSolver tiny(1);
    steps = 0;
    EXPECT_EQ(search(WinnablePrefix(start, halfway, 3), tiny, steps).kind,
              WinnablePrefix::Answer::Kind::unknown);
    EXPECT_EQ(steps, 3);
}

TEST(LastWinnableTable, WhatIsKnownAlreadyIsNotSolvedAgain) {
    std::mt19937 rng(3);
    DealSolver solver(kNoLimit);
    int checked = 0;
    for (std::uint32_t number = 1; checked < 3; ++number) {
        const SolverTable start = SolverTable::ofDealNumber(0, number);
        if (solver.solve(start).verdict != Verdict::Winnable) continue;
        const std::vector<int> moves = randomGame(start, rng);
        int steps = 0;
        const WinnablePrefix::Answer answer = search(WinnablePrefix(start, moves), solver, steps);
        ASSERT_EQ(answer.kind, WinnablePrefix::Answer::Kind::winnable);
        if (answer.moves == static_cast<int>(moves.size())) continue;  // won, rarely
        SCOPED_TRACE("deal " + std::to_string(number));
        // Everything the first search learnt: the answer takes no solve, not even with no
        // budget.
        WinnablePrefix again(start, moves);
        while (!again.step(solver)) {
        }
        const std::optional<WinnablePrefix::Answer> known =
            WinnablePrefix(start, moves, 0, again.known()).step(solver);
        ASSERT_TRUE(known);
        EXPECT_EQ(known->moves, answer.moves);
        EXPECT_EQ(known->line, again.known().line);
        // The start known winnable (from its grade): one solve fewer than the first search.
        int fromGrade = 0;
        const WinnablePrefix::Answer graded =
            search(WinnablePrefix(start, moves, WinnablePrefix::kDefaultStepBudget,
                                  WinnablePrefix::Known{0, std::nullopt, std::nullopt}),
                   solver, fromGrade);
        EXPECT_EQ(graded.moves, answer.moves);
        EXPECT_TRUE(lineWins(tableAfter(start, moves, graded.moves), graded.line));
        EXPECT_EQ(fromGrade, graded.moves == 0 ? steps : steps - 1);
        ++checked;
    }
}
