// Card play and card motion on a Tripeaks table dealt to order: the refused-card shake,
// the nudge of passed-over cards, a draw's flight and the card it buries, the rising
// notes, the clock's start, and the mover's straight and spinning flights.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "aids/AudioManager.h"
#include "aids/timerScript.h"
#include "controller/cardPrefabScript.h"
#include "controller/cardSpinMover.h"
#include "controller/gameManagerScript.h"
#include "game/DealInvariants.h"
#include "game/DesignedDeals.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "rules/LayoutCatalog.h"
#include "support/GameHarness.h"

namespace {

// A Tripeaks deal with the given ranks at the given positions, the rest of the deck
// spread over the other positions with ranks 8 to 11 on the base, so that only the
// chosen base cards play on an open card of rank 5.
struct Placed {
    int position;
    int rank;
};

std::vector<int> dealWith(const std::vector<Placed>& placed, int openRank = 5) {
    DeckByRank deck;
    std::vector<int> deal(52, -1);
    deal[51] = deck.take(openRank);
    for (const Placed& p : placed) deal[p.position] = deck.take(p.rank);
    for (int p = 18; p <= 27; ++p) {
        if (deal[p] < 0) deal[p] = deck.take(8 + p % 4);
    }
    deck.dealRest(deal);
    return deal;
}

class CardPlay : public ::testing::Test {
  protected:
    CardPlay() { game.dealLayout(0); }

    gameManagerScript& gm() { return game.gm(); }
    engine::SceneObject& object(int position) { return gm().cards[position]->object(); }
    // How far the card lies right of its slot, in its local units.
    float offset(int position) {
        return object(position).localPosition().x -
               gm().GameCardPosition[position]->localPosition().x;
    }
    int count(const std::string& clip) {
        const auto& events = game.app().recordingAudio()->events();
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const auto& e) { return e.clip == clip; }));
    }

    GameHarness game{3};
};

TEST_F(CardPlay, RefusedCardShakesForAboutSixTenthsOfASecondAndSoundsOnlyWithSound) {
    game.dealOrder(dealWith({}));
    const std::string error = gm().AudioManagerScript->CardErrorSound->name;
    for (int sound : {1, 0}) {
        SCOPED_TRACE("Sound " + std::to_string(sound));
        gm().gameTempValueSave.Sound = sound;
        const int before = count(error);
        ASSERT_TRUE(game.clickCard(20));  // rank 8 on a 5
        EXPECT_EQ(count(error), before + sound);
        game.advance(0.3);
        EXPECT_NE(object(20).localRotation(), 0);
        EXPECT_FALSE(game.clickCard(20)) << "clickable mid-shake";
        game.advance(0.25);  // 0.55 s: the last swing is still under way
        EXPECT_FALSE(gm().cards[20]->button().enabled());
        game.advance(0.1);
        EXPECT_EQ(object(20).localRotation(), 0);
        EXPECT_EQ(object(20).siblingIndex(), 20);
        EXPECT_TRUE(gm().cards[20]->button().enabled());
        EXPECT_TRUE(gm().UndoList.empty());
    }
}

TEST_F(CardPlay, DrawingNudgesTheCardsThatCouldHaveGoneOntoTheCardLeftBehind) {
    // 4 and 6 play on the open 5; the drawn 0 leaves nothing playable for the next draw.
    game.dealOrder(dealWith({{18, 4}, {23, 6}, {50, 0}, {49, 3}}));
    for (int draw = 0; draw < 2; ++draw) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        ASSERT_TRUE(game.clickCard(gm().SideCardList.back()));
        float widest[3] = {0, 0, 0};
        for (int frame = 0; frame < 45; ++frame) {
            game.advance(GameHarness::kFrameStep);
            const int watched[3] = {18, 23, 19};
            for (int i = 0; i < 3; ++i) widest[i] = std::max(widest[i], offset(watched[i]));
        }
        const float nudge = draw == 0 ? 30 : 0;
        EXPECT_NEAR(widest[0], nudge, 0.5);
        EXPECT_NEAR(widest[1], nudge, 0.5);
        EXPECT_EQ(widest[2], 0) << "a card that could not play moved";
        EXPECT_NEAR(offset(18), 0, 1e-3);
        EXPECT_NEAR(offset(23), 0, 1e-3);
        EXPECT_EQ(object(18).siblingIndex(), 18);
        EXPECT_EQ(dealInvariantViolation(gm()), "");
    }
}

// Two 5s drawn one after another: the 4 is nudged again while its first nudge still
// moves, and must still come to rest on its slot.
TEST_F(CardPlay, ANudgeOverlappingTheLastOneStillEndsOnTheSlot) {
    game.dealOrder(dealWith({{18, 4}, {50, 5}, {49, 0}}));
    ASSERT_TRUE(game.clickCard(50));
    game.advance(0.25);
    ASSERT_TRUE(game.clickCard(49));
    game.advance(1);
    EXPECT_NEAR(offset(18), 0, 1e-3);
    EXPECT_EQ(object(18).siblingIndex(), 18);
}

// A layout card pressed while the drawn card flies waits for it to land and is judged
// against it: the 1 plays on the drawn 0, the 4 that fits only the 5 left behind is refused.
TEST_F(CardPlay, ACardPressedDuringADrawIsJudgedAgainstTheDrawnCardWhenItLands) {
    struct Case {
        int rank;
        bool plays;
    };
    for (const Case c : {Case{1, true}, Case{4, false}}) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        game.dealOrder(dealWith({{21, c.rank}, {50, 0}}));
        ASSERT_TRUE(game.clickCard(50));
        game.advance(0.1);
        ASSERT_TRUE(game.clickCard(21));
        EXPECT_EQ(gm().UndoList, std::vector<int>{50}) << "judged before the draw landed";
        const int nudged = gm().motion.count(MotionTracker::Motion::shake);
        game.advance(0.1 + GameHarness::kFrameStep);  // the draw has landed
        EXPECT_EQ(gm().UndoList, c.plays ? (std::vector<int>{50, 21}) : std::vector<int>{50});
        EXPECT_EQ(gm().motion.count(MotionTracker::Motion::shake), nudged + (c.plays ? 0 : 1))
            << "a refused card shakes";
        game.advance(1);
        EXPECT_EQ(dealInvariantViolation(gm()), "");
    }
}

// The next stock card is drawn while the one before it still flies; the first lands under
// it without becoming the top, and the open card and the first drawn card end hidden.
TEST_F(CardPlay, ADrawDuringADrawStaysTheTopWhenTheFirstLands) {
    game.dealOrder(dealWith({{50, 0}, {49, 9}}));
    ASSERT_TRUE(game.clickCard(50));
    game.advance(0.05);
    ASSERT_TRUE(game.clickCard(49));
    EXPECT_EQ(gm().UndoList, (std::vector<int>{50, 49}));
    game.advance(0.17);  // the first draw has landed, the second not yet
    EXPECT_EQ(gm().lastCardVAlue, gm().GetCardValueWithPosition(51));
    game.advance(0.1);
    EXPECT_EQ(gm().lastCardVAlue, gm().GetCardValueWithPosition(49));
    EXPECT_FALSE(object(51).activeSelf());
    EXPECT_FALSE(object(50).activeSelf());
    EXPECT_TRUE(object(49).activeSelf());
    EXPECT_EQ(dealInvariantViolation(gm()), "");
}

TEST_F(CardPlay, ADrawRightAfterAPlayBuriesThePlayedCardOnlyWhenItsDelayHasPassed) {
    game.dealOrder(dealWith({{18, 4}, {50, 3}}));
    ASSERT_TRUE(game.clickCard(18));
    ASSERT_TRUE(game.clickCard(50));  // the 3 goes onto the 4 still flying
    game.advance(0.25);               // the draw has landed; the 4 still flies
    EXPECT_TRUE(object(18).activeSelf());
    EXPECT_TRUE(gm().IsCardMoving());
    game.advance(0.2);  // 0.2 s after the draw's landing
    EXPECT_FALSE(object(18).activeSelf());
    EXPECT_TRUE(object(50).activeSelf());
    game.advance(0.5);
    EXPECT_FALSE(object(51).activeSelf());
    EXPECT_EQ(dealInvariantViolation(gm()), "");
}

// A draw between two plays neither sounds a note nor breaks the run; with the music on
// the run still counts but no note sounds.
TEST_F(CardPlay, NotesRiseWithARunAndStartAgainAfterAPause) {
    const auto& notes = gm().AudioManagerScript->mnotes;
    ASSERT_GE(notes.size(), 3u);
    auto noteIndex = [&](const std::string& clip) {
        for (std::size_t i = 0; i < notes.size(); ++i)
            if (notes[i]->name == clip) return static_cast<int>(i);
        return -1;
    };
    for (int music : {0, 1}) {
        SCOPED_TRACE("Music " + std::to_string(music));
        game.advance(9);  // no run carried over from the last deal
        game.dealOrder(dealWith({{18, 1}, {50, 2}, {19, 3}, {20, 4}, {21, 5}}, 0));
        gm().gameTempValueSave.Sound = 1;
        gm().gameTempValueSave.Music = music;
        const std::size_t before = game.app().recordingAudio()->events().size();
        for (auto [position, wait] :
             {std::pair{18, 1.0}, {50, 0.5}, {19, 1.0}, {20, 0.6}, {-1, 9.4}, {21, 1.0}}) {
            if (position < 0) {
                EXPECT_EQ(gm().mNotesCount, 3) << "after three plays";
            } else {
                ASSERT_TRUE(game.clickCard(position));
            }
            game.advance(wait);
        }
        std::vector<int> sounded;
        const auto& events = game.app().recordingAudio()->events();
        for (std::size_t e = before; e < events.size(); ++e) {
            if (const int i = noteIndex(events[e].clip); i >= 0) sounded.push_back(i);
        }
        EXPECT_EQ(sounded, music == 0 ? (std::vector<int>{0, 1, 2, 0}) : std::vector<int>{});
    }
}

TEST_F(CardPlay, TheFirstMoveStartsTheClockAndLaterOnesLeaveIt) {
    game.dealOrder(dealWith({}));
    timerScript& clock = *gm().timerScriptReference;
    game.advance(2);
    EXPECT_FALSE(clock.isTimerRunning);
    EXPECT_EQ(clock.getTime(), "0:00");
    ASSERT_TRUE(game.clickCard(50));
    EXPECT_TRUE(clock.isTimerRunning);
    game.advance(2.5);
    ASSERT_TRUE(game.clickCard(49));
    game.advance(0.6);
    EXPECT_EQ(clock.getTime(), "0:04");
}

TEST_F(CardPlay, WithoutAnimationAPlayedCardFliesStraightInATenthOfASecond) {
    game.dealOrder(dealWith({{18, 4}}));
    gm().gameTempValueSave.Animation = 0;
    ASSERT_TRUE(game.clickCard(18));
    game.advance(0.05);
    EXPECT_TRUE(object(51).activeSelf());
    EXPECT_EQ(object(18).localRotation(), 0);
    game.advance(0.07);
    EXPECT_FALSE(object(51).activeSelf()) << "not landed after 0.1 s";
    EXPECT_EQ(object(18).localRotation(), 0);
    const engine::Vec2 at = object(18).worldPosition();
    const engine::Vec2 pile = gm().GameCardPosition[51]->worldPosition();
    EXPECT_NEAR(at.x, pile.x, 1e-4);
    EXPECT_NEAR(at.y, pile.y, 1e-4);
    EXPECT_EQ(object(18).siblingIndex(), 18);
}

TEST_F(CardPlay, TwoQuickPlaysEachBuryTheCardThatWasOnTopWhenTheyLeft) {
    game.dealOrder(dealWith({{18, 4}, {19, 3}}));
    ASSERT_TRUE(game.clickCard(18));
    game.advance(0.1);
    ASSERT_TRUE(game.clickCard(19));  // judged against the 4 in flight
    EXPECT_EQ(gm().UndoList, (std::vector<int>{18, 19}));
    while (object(51).activeSelf() && gm().IsCardMoving()) game.advance(GameHarness::kFrameStep);
    EXPECT_FALSE(object(51).activeSelf());
    EXPECT_TRUE(object(18).activeSelf()) << "the first landing hid the wrong card";
    EXPECT_TRUE(gm().IsCardMoving());
    game.advance(1);
    EXPECT_FALSE(object(18).activeSelf());
    EXPECT_TRUE(object(19).activeSelf());
    EXPECT_FALSE(gm().IsCardMoving());
    EXPECT_EQ(dealInvariantViolation(gm()), "");
}

// Spin table entries are turns: 0 flies without turning, 2 turns -720 degrees per spin.
TEST_F(CardPlay, TheSpinTableGivesTheTurnsOfEachSpin) {
    const std::vector<int>& turns = layouts::tripeaksLayout().spinTurns;
    ASSERT_EQ(turns[19], 0);
    ASSERT_EQ(turns[21], 2);
    game.dealOrder(dealWith({{19, 4}, {21, 3}}));
    gm().cardSpinScript->spinSpeed = 4;  // slow enough to read the angle a second in
    ASSERT_TRUE(game.clickCard(19));
    game.advance(1);
    EXPECT_EQ(object(19).localRotation(), 0);
    ASSERT_TRUE(game.clickCard(21));
    game.advance(1);  // a quarter of the first spin: -180 degrees
    const double turned = std::fmod(object(21).localRotation(), 360.0);
    EXPECT_NEAR(std::abs(turned), 180, 5);
}

// A new deal while cards fly, turn over, shake and are nudged, or while an undone card
// flies back: the old deal's motions end with it (the routines running them are gone at
// once, as many as after a new deal from a table at rest), so none of them lands on the
// new table or is still counted.
TEST_F(CardPlay, ANewDealEndsEveryMotionOfTheDealItReplaces) {
    const std::vector<int> order = dealWith({{18, 4}, {23, 3}, {50, 0}});
    const engine::Scheduler& scheduler = game.app().engine().scheduler;
    std::size_t atRest = 0;
    for (const char* under :
         {"nothing", "a play, a draw and a shake", "an undo", "a draw landed while a play flies"}) {
        SCOPED_TRACE(under);
        const std::string what = under;
        game.dealOrder(order);
        if (what == "an undo") {
            ASSERT_TRUE(game.clickCard(50));
            game.advance(0.5);
            ASSERT_TRUE(game.press("UndoButton"));
        } else if (what == "a draw landed while a play flies") {
            ASSERT_TRUE(game.clickCard(18));  // plays on the 5
            ASSERT_TRUE(game.clickCard(50));
            game.advance(0.25);  // the 0 has landed; the 4 is to hide soon
        } else if (what != "nothing") {
            ASSERT_TRUE(game.clickCard(20));  // refused: it shakes
            ASSERT_TRUE(game.clickCard(18));  // plays on the 5
            ASSERT_TRUE(game.clickCard(50));  // the 0 turns over; 23 is nudged
        }
        game.advance(2 * GameHarness::kFrameStep);  // no flip has reached its midpoint
        gm().ReplayList = order;
        gm().NewGameButtonFN(true);
        if (what == "nothing") atRest = scheduler.routineCount();
        EXPECT_EQ(scheduler.routineCount(), atRest);
        game.advance(4);  // dealt, and longer than any motion of the old deal
        EXPECT_TRUE(gm().motion.settled());
        EXPECT_EQ(gm().motion.count(MotionTracker::Motion::shake), 0);
        EXPECT_TRUE(gm().UndoList.empty());
        for (int p = 0; p < 52; ++p) {
            SCOPED_TRACE("position " + std::to_string(p));
            const engine::Vec2 at = object(p).worldPosition();
            const engine::Vec2 slot = gm().GameCardPosition[p]->worldPosition();
            EXPECT_NEAR(at.x, slot.x, 1e-4);
            EXPECT_NEAR(at.y, slot.y, 1e-4);
            EXPECT_EQ(object(p).localRotation(), 0);
            EXPECT_EQ(object(p).localScale().x, 1);
            EXPECT_EQ(object(p).siblingIndex(), p);
        }
        EXPECT_EQ(dealInvariantViolation(gm()), "");
    }
}

}  // namespace
