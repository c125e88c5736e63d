/*
 * Checks the score arithmetic by worked numbers: the growing awards, the penalty with its floor at
 * zero, and the price of an undo.
 */
#include "rules/ScoreRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ScoreRules, AwardsRiseByFiftyFromOneHundred) {
    // Each award is computed from the previous one alone, so the caller has to carry it along.
    int award = ScoreRules::firstAward;
    int total = 0;
    for (int expected : {100, 150, 200, 250}) {
        EXPECT_EQ(award, expected);
        total += award;
        award = ScoreRules::nextAward(award);
    }
    EXPECT_EQ(total, 700);
}

TEST(ScoreRules, PenaltyNeverTakesTheScoreBelowZero) {
    struct Case {
        int score, points, after;
    };
    // Naming Case in the first entry fixes the list's type for the bare braces after it.
    for (Case c : {Case{450, 10, 440},
                   {5, 10, 0},
                   {10, 10, 0},
                   {0, 10, 0},
                   {450, 220, 230},
                   {100, 120, 0}}) {
        EXPECT_EQ(ScoreRules::afterPenalty(c.score, c.points), c.after)
            << c.score << " - " << c.points;
    }
}

TEST(ScoreRules, UndonePlayCostsItsAwardPlusTwenty) {
    EXPECT_EQ(ScoreRules::undoPlayCost(200), 220);
    EXPECT_EQ(ScoreRules::undoPlayCost(100), 120);
}

}  // namespace
