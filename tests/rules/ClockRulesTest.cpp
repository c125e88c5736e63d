/*
 * Checks how the clock is written, how it advances by one second and when a time counts as a new
 * best. Minutes and seconds go in as plain numbers, and a tick hands back the next pair with its
 * penalty and stop flags, so the caller carries the time from one tick to the next. The single
 * steps are tested at their edges first, and then a full minute is run by feeding each result back
 * in.
 */
#include "rules/ClockRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ClockRules, TextHasOneOrMoreMinuteDigitsAndTwoSecondDigits) {
    struct Case {
        int min, sec;
        const char* text;
    };
    // Only the first entry names Case; that fixes the element type of the list, and the bare
    // braces after it convert to it.
    for (Case c : {Case{0, 0, "0:00"},
                   {0, 1, "0:01"},
                   {1, 0, "1:00"},
                   {3, 59, "3:59"},
                   {12, 30, "12:30"},
                   {60, 0, "60:00"}}) {
        EXPECT_EQ(ClockRules::text(c.min, c.sec), c.text) << c.min << ":" << c.sec;
    }
}

TEST(ClockRules, TickCarriesPenalisesEveryTenthSecondAndStopsAtSixtyMinutes) {
    struct Case {
        int min, sec;
        ClockRules::Tick next;
    };
    // The penalty depends on the second just reached: 0:09 to 0:10 has one, 0:10 to 0:11 has none.
    // The step to 60:00 both penalises and stops.
    for (Case c : {Case{0, 0, {0, 1, false, false}},
                   {0, 9, {0, 10, true, false}},
                   {0, 10, {0, 11, false, false}},
                   {0, 59, {1, 0, true, false}},
                   {58, 59, {59, 0, true, false}},
                   {59, 58, {59, 59, false, false}},
                   {59, 59, {60, 0, true, true}}}) {
        ClockRules::Tick t = ClockRules::tick(c.min, c.sec);
        SCOPED_TRACE(ClockRules::text(c.min, c.sec));
        EXPECT_EQ(t.min, c.next.min);
        EXPECT_EQ(t.sec, c.next.sec);
        EXPECT_EQ(t.penalty, c.next.penalty);
        EXPECT_EQ(t.stop, c.next.stop);
    }
}

TEST(ClockRules, SixtyTicksMakeOneMinuteAndSixPenalties) {
    int min = 0, sec = 0, penalties = 0;
    for (int i = 0; i < 60; ++i) {
        ClockRules::Tick t = ClockRules::tick(min, sec);
        min = t.min;
        sec = t.sec;
        // The flag adds 1 when set, which happens on reaching 10, 20, 30, 40, 50 and the full
        // minute.
        penalties += t.penalty;
        ASSERT_FALSE(t.stop);
    }
    EXPECT_EQ(ClockRules::text(min, sec), "1:00");
    EXPECT_EQ(penalties, 6);
}

TEST(ClockRules, BestTimeMustBeBeatenStrictlyUnlessNoneIsStored) {
    struct Case {
        int min, sec, bestMin, bestSec;
        bool beats;
    };
    // A stored 0:00 means no best time, so even 59:59 beats it. Otherwise minutes decide before
    // seconds: 2:59 beats 3:00, and an equal 3:20 does not count.
    for (Case c : {Case{59, 59, 0, 0, true},
                   {3, 20, 3, 20, false},
                   {3, 19, 3, 20, true},
                   {3, 21, 3, 20, false},
                   {2, 59, 3, 0, true},
                   {4, 0, 3, 59, false},
                   {0, 0, 60, 0, true}}) {
        EXPECT_EQ(ClockRules::beats(c.min, c.sec, c.bestMin, c.bestSec), c.beats)
            << ClockRules::text(c.min, c.sec) << " vs " << ClockRules::text(c.bestMin, c.bestSec);
    }
}

}  // namespace
