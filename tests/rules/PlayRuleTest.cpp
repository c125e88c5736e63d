/*
 * Pins down playableRank, which gives the card's rank when it is one step from the top's on the
 * circle of 13 and 13 otherwise, first by chosen cases, then over all 52 x 52 pairs.
 */
#include "rules/PlayRule.h"

#include <gtest/gtest.h>

TEST(PlayRule, RanksOneApartPlayAndWrapAroundTheCircle) {
    struct Case {
        int top, card, answer;
    };
    const Case cases[] = {
        {12, 11, 11},        {12, 0, 0},  {12, 12, 13}, {12, 1, 13},  // king: queen and ace
        {0, 12, 12},         {0, 1, 1},   {0, 2, 13},                 // ace: king and two
        {5, 4, 4},           {5, 6, 6},   {5, 5, 13},   {5, 7, 13},
        {13 + 5, 26 + 4, 4}, {51, 13, 0},  // suits play no part (51 is rank 12)
        {5, -8, 13},                       // a negative value is never playable
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayRule::playableRank(c.card, c.top), c.answer)
            << "card " << c.card << " on " << c.top;
    }
}

TEST(PlayRule, PlayableExactlyWhenTheCircularDistanceIsOne) {
    for (int top = 0; top < 52; ++top) {
        for (int card = 0; card < 52; ++card) {
            // Adding 13 keeps the dividend positive: ace on king gives (0 - 12 + 13) % 13 = 1,
            // king on ace 25 % 13 = 12.
            const int d = (card % 13 - top % 13 + 13) % 13;
            const bool neighbours = d == 1 || d == 12;
            EXPECT_EQ(PlayRule::playableRank(card, top), neighbours ? card % 13 : 13);
        }
    }
}
