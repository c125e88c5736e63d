// What each figure does of its own: the castle's pictures and gate, the crown's jewels
// and rocking, the shield's pictures and pulse, the smiley's blink, hop and spin, the
// star's seconds and runners, the swords' opposite turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "celebrations/CelebrationRig.h"
#include "controller/gameManagerScript.h"
#include "platform/Image.h"
#include "records/GameValues.h"

namespace {

using Celebrations = scene::Celebrations;

// Each test gets a fresh rig, and so a newly dealt game, starts one figure on its own with
// playAlone and then advances game time to a known moment. The moments are the dealing time, 0.1 s
// a card, plus the figure's own steps. The odd 0.05 s keeps a check just past a step's end and off
// its very edge.
class FigureDetails : public testing::Test {
  protected:
    const Celebrations& all() const { return rig.game.app().scene().celebrations(); }
    // The lookup is bounds-checked: an entry past the end throws, and so does a negative one,
    // which the cast turns into a huge index.
    const engine::PicturePtr& back(int entry) const {
        return rig.game.gm().cardBack.cardBacks.at(static_cast<std::size_t>(entry));
    }
    // Reads CardBackValue at the call, so a test that changes the player's back gets the new
    // picture from here on.
    const engine::PicturePtr& playersBack() const {
        return back(rig.game.gm().gameTempValueSave.CardBackValue);
    }
    static const engine::PicturePtr& pictureOf(const engine::SceneObject* card) {
        return card->image()->picture();
    }
    /// The highest value `read` gives over the next `seconds`, frame by frame (a tween
    /// lands exactly on its target in some frame, so its turning points show exactly).
    template <class Read>
    float highest(double seconds, Read read) {
        // The value before the first frame counts too. For a lowest value, callers negate both the
        // reading and the result.
        float top = read();
        // The game really moves on by `seconds`, rounded up to whole frames, so later checks start
        // from there.
        for (double t = 0; t < seconds; t += GameHarness::kFrameStep) {
            rig.game.advance(GameHarness::kFrameStep);
            top = std::max(top, read());
        }
        return top;
    }

    CelebrationRig rig;
};

TEST_F(FigureDetails, TheCastleWearsItsThreeBacksAndOpensItsGate) {
    CastleAnimationController& castle = *all().castle;
    rig.playAlone(0);
    // 58 cards at 0.1 s each are down after 5.8 s.
    rig.game.advance(5.8 + 0.05);
    for (const engine::SceneObject* card : castle.BeltBaseElements)
        EXPECT_EQ(pictureOf(card), back(12));
    for (const engine::SceneObject* card : castle.MainCastleElements)
        EXPECT_EQ(pictureOf(card), back(11));
    for (const engine::SceneObject* card : castle.MiddleGateElements)
        EXPECT_EQ(pictureOf(card), back(13));
    for (std::size_t i = 0; i < castle.LeftTopTowerElements.size(); ++i) {
        EXPECT_EQ(pictureOf(castle.LeftTopTowerElements[i]), back(11));
        EXPECT_EQ(castle.LeftTopTowerElements[i]->size(), castle.LeftTopTowerPoints[i]->size());
    }

    // Read before the gate moves: leaf 12 slides to the spot of leaf 13, so both must end
    // kGateLift above this one point.
    const engine::Vec2 other = castle.MiddleGatePoints[13]->worldPosition();
    rig.game.advance(2 + 2 + 2 + 0.05);  // the leaf slides over, then both lift
    const engine::Vec2 lifted{other.x, other.y + CastleAnimationController::kGateLift};
    EXPECT_TRUE(near(castle.MiddleGateElements[12]->worldPosition(), lifted));
    EXPECT_TRUE(near(castle.MiddleGateElements[13]->worldPosition(), lifted));
}

TEST_F(FigureDetails, TheCrownsSixJewelsAreSmallerAndItEndsUpright) {
    CrownAnimationController& crown = *all().crown;
    rig.playAlone(1);
    rig.game.advance(3.3 + 0.05);
    // Stops the test on a wrong count, since the loop below would pass over missing cards.
    ASSERT_EQ(crown.CrownElements.size(), 33u);
    for (std::size_t i = 0; i < crown.CrownElements.size(); ++i) {
        const engine::Vec2 expected = CrownAnimationController::isJewel(i)
                                          ? CrownAnimationController::kJewelSize
                                          : crown.cardPrefab->size();
        EXPECT_EQ(crown.CrownElements[i]->size(), expected) << "card " << i;
        EXPECT_EQ(pictureOf(crown.CrownElements[i]), playersBack());
    }
    // From 3.35 s to 5.35 s, just after the rocking has begun at 5.3 s.
    rig.game.advance(2);
    const auto turn = [&] { return crown.CrownParent->localRotation(); };
    EXPECT_FLOAT_EQ(highest(0.75, turn), 10);
    // The lowest angle: at -10 the negated reading peaks at 10, and the outer minus turns it back.
    EXPECT_FLOAT_EQ(-highest(0.5, [&] { return -turn(); }), -10);
    rig.game.advance(1.3);  // 2.5 s after it began the rocking has ended
    EXPECT_FLOAT_EQ(turn(), 0);
    // About 7.9 s of the 8.3 s play have gone by, so the crown must still be showing.
    EXPECT_TRUE(rig.game.active("CrownAnimation"));
}

TEST_F(FigureDetails, OnlyTheShieldChangesPictureAndItsPulseEndsAtFullSize) {
    ShieldAnimationController& shield = *all().shield;
    // Set before the play starts, and different from the shield's entry 13, so the two pictures
    // can't be confused.
    rig.game.gm().gameTempValueSave.CardBackValue = 4;  // the swords follow the player's back
    rig.playAlone(2);
    rig.game.advance(5.1 + 0.05);
    for (const auto* group : {&shield.SwordElements1, &shield.SworldElements2}) {
        for (const engine::SceneObject* card : *group) EXPECT_EQ(pictureOf(card), back(4));
    }
    for (const engine::SceneObject* card : shield.ShieldElements)
        EXPECT_EQ(pictureOf(card), back(13));
    rig.game.advance(2);
    EXPECT_FLOAT_EQ(highest(0.45, [&] { return shield.ShieldParent->localScale().x; }), 1.1f);
    // Holds only because the sampling above has run the game past the pulse's way back down.
    EXPECT_FLOAT_EQ(shield.ShieldParent->localScale().x, 1);
}

TEST_F(FigureDetails, TheSmileyBlinksHopsFromItsOwnRestAndSpinsAway) {
    SmileyAnimationController& smiley = *all().smiley;
    // Taken once, before either play, so a second play that began from a shifted place would fail.
    const engine::Vec2 rest = smiley.SmileParent->worldPosition();
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE("play " + std::to_string(play + 1));
        rig.playAlone(3);
        // Matters in the second round: the first play left the face shrunk almost to nothing.
        EXPECT_EQ(smiley.SmileParent->localScale(), (engine::Vec2{1, 1})) << "starts full size";
        rig.game.advance(2.8 + 1);
        // Negated so that `highest` finds the smallest eye height: 0.2 reads as -0.2, the top of
        // the negated values.
        const auto closed = [&] { return -smiley.EyeElements[0]->localScale().y; };
        const auto lift = [&] { return smiley.SmileParent->worldPosition().y - rest.y; };
        EXPECT_FLOAT_EQ(-highest(0.45, closed), 0.2f);
        EXPECT_NEAR(highest(0.2, lift), 1, 1e-5) << "hops from its own rest";
        // 0.65 s after the blink began both eyes are open again.
        EXPECT_FLOAT_EQ(smiley.EyeElements[0]->localScale().y, 1);
        EXPECT_FLOAT_EQ(smiley.EyeElements[1]->localScale().y, 1);
        EXPECT_NEAR(smiley.SmileParent->worldPosition().x, rest.x, 1e-5);
        rig.game.advance(0.4);
        EXPECT_NEAR(lift(), 0, 1e-5) << "lands where it stood";
        rig.game.advance(1.97 + 0.8);  // four turns after the spin began the face stands upright
        // The remainder drops whole turns, so 1440 degrees counts as upright just like 0.
        EXPECT_NEAR(std::fmod(smiley.SmileParent->localRotation(), 360.0f), 0, 0.01);
        // This reaches 7.92 s, past the play's 7.8 s.
        rig.game.advance(0.3);
        EXPECT_FALSE(rig.game.active("SmileyAnimation"));
        EXPECT_NEAR(smiley.SmileParent->localScale().x, 0, 0.05) << "shrunk at the end";
    }
}

TEST_F(FigureDetails, TheSwordsTurnOppositeWaysAndEndAHalfTurnApart) {
    SwordAnimationController& sword = *all().sword;
    rig.playAlone(5);
    // 2.2 s of dealing and a 2 s wait, then half of the half-second turn: 45 of 90 degrees. The
    // tolerance is wide because no frame need fall exactly halfway.
    rig.game.advance(2.2 + 2 + 0.25);
    EXPECT_NEAR(sword.SwordOneParent->localRotation(), 45, 0.5);
    EXPECT_NEAR(sword.SwordTwoParent->localRotation(), -45, 0.5);
    rig.game.advance(0.3);
    EXPECT_NEAR(sword.SwordOneParent->localRotation(), 90, 1e-3);
    EXPECT_NEAR(sword.SwordTwoParent->localRotation(), -90, 1e-3);
    // Each sword's cards turned with their own parent.
    for (std::size_t i = 0; i < sword.SwordElements.size(); ++i) {
        // SwordElements holds the first sword's cards before the second's, so the count of
        // SwordOnePoints marks the border.
        const engine::SceneObject* parent =
            i < sword.SwordOnePoints.size() ? sword.SwordOneParent : sword.SwordTwoParent;
        EXPECT_EQ(sword.SwordElements[i]->parent(), parent) << "card " << i;
    }
}

TEST_F(FigureDetails, TheStarCountsWholeSecondsAndStopsOnlyItsOwnRunners) {
    StarAnimationController& star = *all().star;
    engine::Engine& engine = rig.engine();
    engine::SceneObject& elsewhere = engine.scene.create("Elsewhere");
    // Both times must give ten ticks and an end at 10 s: 9.5 is carried on to the next whole
    // second.
    for (const float seconds : {10.0f, 9.5f}) {
        SCOPED_TRACE("AnimationTime " + std::to_string(seconds));
        star.AnimationTime = seconds;
        // Marks the log's end, so ticks of the earlier round aren't counted again.
        const std::size_t logged = rig.game.log().size();
        // Something else of the game moves through the star's end and beyond.
        bool arrived = false;
        // The callback writes to a local of this round, so the 12 s motion has to finish within
        // it; the advances add up to 12.15 s.
        engine.tweener.move(elsewhere, {5, 0}, 12).setOnComplete([&] { arrived = true; });
        rig.playAlone(4);
        rig.game.advance(9.95);
        EXPECT_TRUE(rig.game.active("StarAnimation"));
        rig.game.advance(0.1);
        EXPECT_FALSE(rig.game.active("StarAnimation"));
        std::vector<std::string> ticks;
        const std::vector<std::string> lines = rig.game.log();
        for (std::size_t i = logged; i < lines.size(); ++i) {
            if (lines[i].rfind("timer=", 0) == 0) ticks.push_back(lines[i]);
        }
        ASSERT_EQ(ticks.size(), 10u);
        EXPECT_EQ(ticks.front(), "timer=1");
        EXPECT_EQ(ticks.back(), "timer=10");
        EXPECT_TRUE(engine.tweener.busy()) << "the other motion was paused";
        rig.game.advance(2.1);
        EXPECT_TRUE(arrived);
        // Back to the start, so the next round's move has a distance to cover.
        elsewhere.setWorldPosition({0, 0});
    }
}

TEST_F(FigureDetails, TheStarsRunnersFollowThePathAndLateOnesNeverLeave) {
    StarAnimationController& star = *all().star;
    // Short enough that the play ends with cards still unreleased.
    star.AnimationTime = 2;
    rig.playAlone(4);
    const engine::Vec2 pile = star.cardPrefab->worldPosition();
    rig.game.advance(1.95);
    // Released one every DelayAdjuster seconds: the first ones are on their way, the
    // later ones still wait on the pile.
    const auto released = static_cast<std::size_t>(1.95 / star.DelayAdjuster);
    // The division is cut to a whole number: with a delay of 0.1 s, 19.5 would become 19, so cards
    // 0 to 18 are off and 19 onwards wait.
    for (std::size_t i = 0; i < star.TheCards.size(); ++i) {
        const bool waiting = near(star.TheCards[i]->worldPosition(), pile, 1e-2f);
        EXPECT_EQ(waiting, i >= released) << "card " << i;
    }
    // At 2.05 s the play is over: one report, and no active card left, the waiting ones included.
    rig.game.advance(0.1);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_TRUE(rig.cards().empty());
}

}  // namespace
