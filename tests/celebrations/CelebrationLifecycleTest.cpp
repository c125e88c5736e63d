// Every celebration, played through the manager as a win plays it: it ends by itself on
// time or at once by its close button at any moment, reports its end once, leaves no
// card, no tween and no paused motion behind, hands over to the win panel, and a second
// play looks exactly like the first. The next deal is dealt as usual.

#include <gtest/gtest.h>

#include <random>

#include "celebrations/CelebrationRig.h"
#include "game/DealInvariants.h"

namespace {

class EveryCelebration : public testing::TestWithParam<CelebrationCase> {
  protected:
    CelebrationRig rig;
};

TEST_P(EveryCelebration, EndsOnTimeReportsOnceAndLeavesNothingBehind) {
    const CelebrationCase& c = GetParam();
    rig.playAlone(c.index);
    EXPECT_TRUE(rig.game.active(c.object));
    EXPECT_TRUE(rig.manager().isPlaying());
    EXPECT_EQ(rig.cards().size(), static_cast<std::size_t>(c.cards));
    // The table and the bars under it take no press while it plays.
    EXPECT_FALSE(rig.game.press("NewGameButton"));
    EXPECT_FALSE(rig.game.press("HintButton"));

    rig.game.advance(c.length - 0.05);
    EXPECT_TRUE(rig.game.active(c.object)) << "ended early";
    EXPECT_EQ(rig.finished, 0);
    rig.game.advance(0.1);
    EXPECT_FALSE(rig.game.active(c.object));
    EXPECT_FALSE(rig.manager().isPlaying());
    EXPECT_EQ(rig.finished, 1);
    EXPECT_TRUE(rig.cards().empty());
    EXPECT_FALSE(rig.anyTween(c.index));

    rig.game.advance(5);
    EXPECT_EQ(rig.finished, 1) << "a second report";
    rig.game.dealNew();
    EXPECT_EQ(dealInvariantViolation(rig.game.gm()), "");
}

TEST_P(EveryCelebration, TheCloseButtonEndsItAtOnceAtAnyMoment) {
    const CelebrationCase& c = GetParam();
    std::mt19937 random(static_cast<unsigned>(c.index) + 7u);
    std::uniform_real_distribution<double> moment(0.0, c.length - 0.1);
    for (int play = 0; play < 4; ++play) {
        const double at = play == 0 ? 0 : moment(random);
        SCOPED_TRACE("closed " + std::to_string(at) + " s in");
        rig.manager().playAnimation(c.index);
        rig.game.advance(at);
        ASSERT_TRUE(rig.game.press(c.close));
        EXPECT_FALSE(rig.game.active(c.object));
        EXPECT_FALSE(rig.manager().isPlaying());
        EXPECT_TRUE(rig.cards().empty());
        EXPECT_FALSE(rig.anyTween(c.index));
        EXPECT_TRUE(rig.game.active("YouWinPop")) << "the win panel follows";
        ASSERT_TRUE(rig.game.press("YouWinCloseButton"));
        rig.game.advance(c.length);  // the stopped play's time runs out: nothing more
        EXPECT_FALSE(rig.game.active("YouWinPop")) << "a second hand-over";
    }
    rig.game.dealNew();
    EXPECT_EQ(dealInvariantViolation(rig.game.gm()), "");
}

TEST_P(EveryCelebration, ASecondPlayLooksLikeTheFirst) {
    const CelebrationCase& c = GetParam();
    // Moments while the cards fly, once the figure stands, and just before the end.
    const double moments[] = {0.05 * c.cards, 0.1 * c.cards + 0.05, c.length - 0.1};
    std::vector<std::vector<engine::Vec2>> first;
    for (int play = 0; play < 2; ++play) {
        rig.playAlone(c.index);
        double now = 0;
        for (std::size_t k = 0; k < std::size(moments); ++k) {
            rig.game.advance(moments[k] - now);
            now = moments[k];
            const std::vector<engine::Vec2> at = positionsOf(rig.cards());
            if (play == 0) {
                first.push_back(at);
                continue;
            }
            ASSERT_EQ(at.size(), first[k].size());
            for (std::size_t i = 0; i < at.size(); ++i) {
                EXPECT_TRUE(near(at[i], first[k][i])) << "card " << i << " at moment " << k;
            }
        }
        rig.game.advance(c.length - now + 0.1);
        ASSERT_FALSE(rig.game.active(c.object));
    }
    EXPECT_EQ(rig.finished, 2);
}

TEST_P(EveryCelebration, TheBackKeyEndsItLikeTheCloseButtonAndNothingElse) {
    const CelebrationCase& c = GetParam();
    rig.manager().playAnimation(c.index);
    rig.game.advance(1);
    rig.engine().input.pressBack();
    rig.game.advance(GameHarness::kFrameStep);
    EXPECT_FALSE(rig.game.active(c.object));
    EXPECT_TRUE(rig.cards().empty());
    EXPECT_TRUE(rig.game.active("YouWinPop"));
    EXPECT_FALSE(rig.game.active("QuitPop")) << "the same key press also asked to quit";
}

INSTANTIATE_TEST_SUITE_P(Six, EveryCelebration, testing::ValuesIn(everyCelebration()), caseName);

}  // namespace
