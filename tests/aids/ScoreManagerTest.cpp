/*
 * Plays and undoes cards on the score manager alone, with the rig's clock setting the pace. An
 * award starts at 100 and grows by 50 for each quick play; it is added to the saved score and kept
 * on a trail, from which an undo takes the newest entry back. The rig's per-frame update lets the
 * award fall back, so a pause has to be made by advancing the rig.
 */
#include "aids/ScoreManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "aids/AidsRig.h"
#include "records/GameValues.h"

namespace {

class ScoreManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { rig.scoreManager.NewGameScore(); }
    void play() { rig.scoreManager.CardClickedIncrementScore(); }
    // Three plays half a second apart: a quick run.
    void quickRun() {
        for (int i = 0; i < 3; ++i) {
            play();
            rig.advance(0.5);
        }
    }
    AidsRig rig;
    ScoreManager& score = rig.scoreManager;
};

TEST_F(ScoreManagerTest, QuickPlaysEarnARisingAwardThatFallsBackAfterTwoSeconds) {
    quickRun();
    // 100 + 150 + 200.
    EXPECT_EQ(rig.score(), 450);
    EXPECT_EQ(score.scoreKeeperList, (std::vector<int>{100, 150, 200}));
    EXPECT_EQ(rig.scoreText(), "450");
    EXPECT_EQ(score.incrementorXval, 450);

    // The quick run already waited 0.5 s after its last play, and 0.5 + 1.6 passes the two-second
    // limit.
    rig.advance(1.6);  // 2.1 s after the third play
    play();
    EXPECT_EQ(score.scoreKeeperList.back(), 100);
    EXPECT_EQ(rig.score(), 550);
}

TEST_F(ScoreManagerTest, JustUnderTwoSecondsKeepsTheRunGoing) {
    play();
    rig.advance(1.9);
    play();
    EXPECT_EQ(score.scoreKeeperList, (std::vector<int>{100, 150}));
}

TEST_F(ScoreManagerTest, UndoingAPlayTakesBackItsAwardPlusTwentyAndRestartsTheRun) {
    quickRun();
    score.undoDecrementor(true);
    // 450 less the newest award of 200 and the fixed 20.
    EXPECT_EQ(rig.score(), 230);
    EXPECT_EQ(score.scoreKeeperList, (std::vector<int>{100, 150}));
    EXPECT_EQ(rig.scoreText(), "230");
    play();  // within the two seconds, yet the penalty has reset the award
    EXPECT_EQ(score.scoreKeeperList.back(), 100);
}

TEST_F(ScoreManagerTest, UndoingAPlayWithNoAwardRecordedChangesNothing) {
    rig.gm.gameTempValueSave.TripeaksScore = 70;
    // Neither value is a starting one, so a flat penalty or a reset of the award to 100 would
    // show.
    score.incrementorYval = 250;
    score.undoDecrementor(true);
    EXPECT_EQ(rig.score(), 70);
    EXPECT_EQ(score.incrementorYval, 250);
}

TEST_F(ScoreManagerTest, PenaltiesNeverTakeTheScoreBelowZero) {
    struct Case {
        int before;
        bool isTopCard;
        int award;  // the newest award on the trail, for an undone play
        int after;
    };
    // An undone draw costs 10, an undone play its award plus 20. So 450 becomes 440 and 400 - 170
    // gives 230, while 5 - 10 and 100 - 170 stop at 0.
    for (Case c : {Case{5, false, 0, 0},
                   {10, false, 0, 0},
                   {450, false, 0, 440},
                   {100, true, 150, 0},
                   {400, true, 150, 230}}) {
        score.NewGameScore();
        rig.gm.gameTempValueSave.TripeaksScore = c.before;
        if (c.isTopCard) score.scoreKeeperList = {c.award};
        score.undoDecrementor(c.isTopCard);
        EXPECT_EQ(rig.score(), c.after) << c.before << (c.isTopCard ? " undo play" : " penalty");
        EXPECT_EQ(score.incrementorXval, c.after);
        EXPECT_EQ(score.incrementorYval, 100);
    }
}

TEST_F(ScoreManagerTest, AResumedScoreGrowsFromWhereItWas) {
    // Only the saved score is set, as after a resume, so the next award must be added to that and
    // not to a separate total.
    rig.gm.gameTempValueSave.TripeaksScore = 1250;
    play();
    EXPECT_EQ(rig.score(), 1350);
    EXPECT_EQ(rig.scoreText(), "1350");
}

TEST_F(ScoreManagerTest, ANewDealClearsEverything) {
    quickRun();
    score.NewGameScore();
    EXPECT_EQ(rig.score(), 0);
    EXPECT_TRUE(score.scoreKeeperList.empty());
    EXPECT_EQ(rig.scoreText(), "0");
    play();
    EXPECT_EQ(rig.score(), 100);
}

}  // namespace
