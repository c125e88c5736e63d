/*
 * Runs the game clock on the rig's scheduler and checks its text, its limit and what it takes off
 * the score. Starting counts one second at once and then one per second of rig time, so after a
 * whole number n of seconds a fresh clock shows n + 1. SetUp clears the score first and then
 * resets the timer, which also gives it the texts to write to.
 */
#include "aids/timerScript.h"

#include <gtest/gtest.h>

#include "aids/AidsRig.h"
#include "records/GameValues.h"

namespace {

class TimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rig.scoreManager.NewGameScore();
        timer.resetTimer(&rig.hud);
    }
    AidsRig rig;
    timerScript& timer = rig.timer;
};

TEST_F(TimerTest, ShowsZeroAfterResetAndOneSecondAtOnceWhenStarted) {
    EXPECT_EQ(rig.clockText(), "0:00");
    timer.StartTimer();
    EXPECT_TRUE(timer.isTimerRunning);
    EXPECT_EQ(rig.clockText(), "0:01");
    rig.advance(59);
    EXPECT_EQ(rig.clockText(), "1:00");
    EXPECT_EQ(timer.getTime(), "1:00");
}

TEST_F(TimerTest, EveryTenthSecondCostsTenPointsDownToZero) {
    // Not a multiple of ten, so the last charge has only 5 points left to take.
    rig.gm.gameTempValueSave.TripeaksScore = 25;
    timer.StartTimer();  // 0:01
    rig.advance(9);      // 0:10
    EXPECT_EQ(rig.score(), 15);
    rig.advance(10);  // 0:20
    EXPECT_EQ(rig.score(), 5);
    rig.advance(10);  // 0:30, and never below 0
    EXPECT_EQ(rig.score(), 0);
    EXPECT_EQ(rig.scoreText(), "0");
}

TEST_F(TimerTest, StopsAtSixtyMinutesForGood) {
    timer.Min = 59;
    timer.Sec = 50;
    timer.StartTimer();  // 59:51
    // The clock reaches 60:00 after 9 s; the other 11 s show that it stays there.
    rig.advance(20);
    EXPECT_EQ(rig.clockText(), "60:00");
    EXPECT_EQ(timer.Min, 60);
    EXPECT_EQ(timer.Sec, 0);
    EXPECT_TRUE(timer.isTimerRunning);  // so the deal's next move does not start it again
}

TEST_F(TimerTest, StopHoldsTheTimeAndResetClearsIt) {
    timer.StartTimer();
    // Ticks fall at 0, 1, 2, 3 and 4 s, which makes five; the half second keeps the stop clear of
    // a tick.
    rig.advance(4.5);
    timer.stopTimer();
    rig.advance(10);
    EXPECT_EQ(rig.clockText(), "0:05");
    // Stopping leaves the flag set; only the reset below clears it.
    EXPECT_TRUE(timer.isTimerRunning);

    timer.resetTimer(&rig.hud);
    EXPECT_FALSE(timer.isTimerRunning);
    EXPECT_EQ(rig.clockText(), "0:00");
    rig.advance(3);
    EXPECT_EQ(rig.clockText(), "0:00");
}

TEST_F(TimerTest, ResumeShowsTheRestoredTimeWithoutRunning) {
    timer.Min = 12;
    timer.Sec = 7;
    // Displaying writes the text without scheduling a tick, so three seconds later it is
    // unchanged.
    timer.DisplayTimer();
    EXPECT_EQ(rig.clockText(), "12:07");
    rig.advance(3);
    EXPECT_EQ(rig.clockText(), "12:07");
}

TEST_F(TimerTest, BestTimeComparesTheClock) {
    timer.Min = 3;
    timer.Sec = 20;
    // A best time of 0:00 stands for none yet, so any time beats it. An equal time does not count
    // as better, while 3:20 beats 3:21.
    EXPECT_TRUE(timer.checkBestTime(0, 0));
    EXPECT_FALSE(timer.checkBestTime(3, 20));
    EXPECT_TRUE(timer.checkBestTime(3, 21));
}

}  // namespace
