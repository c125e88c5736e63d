// Grades against their definitions, decided by the plain exhaustive search, over a table of
// deals of every layout; and the greedy player plays by its rule.

#include <gtest/gtest.h>

#include <set>

#include "rules/DealGrade.h"
#include "rules/DealNumber.h"
#include "rules/GreedyPlayer.h"
#include "rules/LayoutCatalog.h"
#include "rules/PlainSearch.h"

namespace {

// The greedy player's presses are the game's, it draws only when no layout card can be
// pressed, and it ends only when the deal is won or nothing can be pressed.
void expectGreedyPlaysByItsRule(const SolverTable& table) {
    PlainModel model(table);
    for (int position : greedyLine(table)) {
        const bool anyPlay = [&] {
            for (int p = 0; p < 51; ++p)
                if (model.canPress(p) && !model.isDraw(p)) return true;
            return false;
        }();
        ASSERT_EQ(model.isDraw(position), !anyPlay) << position;
        ASSERT_TRUE(model.press(position)) << position;
    }
    EXPECT_EQ(model.won(), greedyWins(table));
    for (int p = 0; p < 51 && !model.won(); ++p) EXPECT_FALSE(model.canPress(p)) << p;
}

// Whether the deal can be won at all is the solver's verdict, which DealSolverTest holds
// to the plain search on these same deals.
DealGrade gradeByDefinition(const SolverTable& table) {
    if (greedyWins(table)) return DealGrade::Easy;
    if (PlainSearch(true).winnable(table)) return DealGrade::Medium;
    const Verdict verdict = DealSolver(200'000'000).solve(table).verdict;
    return verdict == Verdict::Winnable ? DealGrade::Hard : DealGrade::NotWinnable;
}

}  // namespace

TEST(DealGrade, EveryLayoutsDealsAreGradedByTheDefinitions) {
    // Enough deals of each layout that every grade occurs (a sanitizer build, slower, runs
    // fewer of them).
#if defined(__SANITIZE_ADDRESS__)
    constexpr std::array<std::uint32_t, 6> kDeals{30, 10, 30, 10, 20, 10};
#else
    constexpr std::array<std::uint32_t, 6> kDeals{80, 30, 80, 30, 50, 30};
#endif
    DealGrader grader(200'000'000);
    std::set<DealGrade> seen;
    for (int layout = 0; layout < layouts::kLayoutCount; ++layout) {
        for (std::uint32_t number = 1; number <= kDeals[layout]; ++number) {
            SCOPED_TRACE(std::string(layouts::layoutByNumber(layout)->name) + " deal " +
                         std::to_string(number));
            const SolverTable table = SolverTable::ofDealNumber(layout, number);
            expectGreedyPlaysByItsRule(table);
            const DealGrade grade = grader.grade(table);
            ASSERT_EQ(grade, gradeByDefinition(table));
            seen.insert(grade);
        }
    }
    EXPECT_EQ(seen, (std::set<DealGrade>{DealGrade::Easy, DealGrade::Medium, DealGrade::Hard,
                                         DealGrade::NotWinnable}));
}

TEST(DealGrade, AskingAgainGoesOnUntilTheGradeIsKnown) {
    // Deals a tight limit cannot grade at once come out as the full search grades them.
    DealGrader full(200'000'000);
    DealGrader tight(500);
    int resumed = 0;
    for (std::uint32_t number = 1; resumed < 4 && number < 300; ++number) {
        const SolverTable table = SolverTable::ofDealNumber(5, number);
        DealGrade grade = tight.grade(table);
        if (grade != DealGrade::Unknown) continue;
        ++resumed;
        for (int i = 0; i < 10'000 && grade == DealGrade::Unknown; ++i) grade = tight.grade(table);
        EXPECT_EQ(grade, full.grade(table)) << "deal " << number;
    }
    EXPECT_EQ(resumed, 4);
    SolverTable broken = SolverTable::ofDealNumber(0, 1);
    broken.stockLeft = -1;
    EXPECT_EQ(tight.grade(broken), DealGrade::Unknown);
}
