#include "aids/undoScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "aids/AudioManager.h"
#include "aids/timerScript.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "support/DealtGame.h"

namespace {

// What a card looks like on the table: enough to tell that an undo put it back. Draw
// order is left out: shakes and nudges restore each card's own order one at a time,
// which need not give back the deal's exact stacking, and no card overlaps another
// that it should be drawn over.
struct CardState {
    engine::Vec2 position;
    // Borrowed from the card's image and used for identity only; it is not dereferenced here.
    const engine::Picture* picture;
    bool active;
    bool clickable;
};

bool samePlace(const CardState& a, const CardState& b) {
    // Positions get a small tolerance because a card that flew back may land a rounding error
    // away. Pictures are compared by pointer, so an equal-looking picture held in another object
    // counts as a difference.
    return std::abs(a.position.x - b.position.x) < 1e-3f &&
           std::abs(a.position.y - b.position.y) < 1e-3f && a.picture == b.picture &&
           a.active == b.active && a.clickable == b.clickable;
}

class UndoTest : public DealtGame, public ::testing::WithParamInterface<int> {
  protected:
    // The test parameter is handed on to the deal, so each test body runs on a fresh game per
    // layout.
    UndoTest() : DealtGame(15, {}, GetParam()) {}

    undoScript& undo() { return *gm().undoManager; }

    // The index in the result is the card's position, which lets a test look up a single card with
    // a position taken from SideCardList.
    std::vector<CardState> table() {
        std::vector<CardState> cards;
        for (int p = 0; p < 52; ++p) {
            engine::SceneObject& o = h.card(p).object();
            cards.push_back({o.worldPosition(), o.image()->picture().get(), o.activeSelf(),
                             h.card(p).button().enabled()});
        }
        return cards;
    }
    // Lets every motion in flight land and every flip, shake and nudge finish.
    void settle() {
        // At most 100 steps of 0.1 s, so 10 seconds of game time. The cap keeps a motion that does
        // not end from hanging the run; the caller's checks then see the unfinished state.
        for (int i = 0;
             i < 100 && (undo().undoCounter() > 0 || gm().IsCardMoving() || cardsMoving()); ++i)
            h.advance(0.1);
    }
    bool cardsMoving() {
        for (int p = 0; p < 52; ++p)
            if (h.app().engine().tweener.isTweening(h.card(p).object())) return true;
        return false;
    }
    // Looks only at positions below cardTurnCheck, which leaves out the stock and the pile.
    // OpenCardList holds card values, not positions, so each position is translated before the
    // lookup. A result of 13 from checkForPossibleMove is taken as no move.
    std::vector<int> playablePositions() {
        std::vector<int> positions;
        for (int p = 0; p < gm().cardTurnCheck; ++p) {
            const int v = gm().GetCardValueWithPosition(p);
            const bool faceUp = std::count(gm().OpenCardList.begin(), gm().OpenCardList.end(), v);
            if (faceUp && gm().checkForPossibleMove(v) != 13) positions.push_back(p);
        }
        return positions;
    }
    // The next stock card is the last entry of SideCardList. The list must not be empty, since
    // back() on an empty vector is undefined.
    bool draw() { return h.clickCard(gm().SideCardList.back()); }
};

TEST_P(UndoTest, TakingBackALongRandomGameRestoresTheDeal) {
    const std::vector<CardState> dealt = table();
    const std::vector<int> stock = gm().SideCardList;
    std::vector<int> faceUp = gm().OpenCardList;
    const int firstTop = gm().lastCardVAlue;

    // The fixed seed repeats the same choices on each run, so a failure can be reproduced.
    std::mt19937 rng(5);
    int plays = 0, draws = 0;
    // Stop short of a win or a loss: both would clear the table.
    while (gm().winCheckCounter < gm().cardTurnCheck - 1) {
        const std::vector<int> playable = playablePositions();
        // The last stock card is left undrawn, which keeps the game from running out of moves.
        const bool canDraw = gm().SideCardList.size() > 1;
        // With both moves open, two of three random values choose a play: remainders 1 and 2 play,
        // 0 draws. With only one kind open, that one is taken.
        if (!playable.empty() && (!canDraw || rng() % 3 != 0)) {
            ASSERT_TRUE(h.clickCard(playable[rng() % playable.size()]));
            ++plays;
        } else if (canDraw) {
            ASSERT_TRUE(draw());
            ++draws;
        } else {
            break;
        }
        settle();
    }
    // Guards against a game that ends after a few moves and would leave the undo loop with little
    // to prove.
    ASSERT_GT(plays, 5);
    ASSERT_GT(draws, 5);
    // One entry per move is what lets the loop below undo exactly plays + draws times.
    ASSERT_EQ(static_cast<int>(gm().UndoList.size()), plays + draws);

    for (int i = 0; i < plays + draws; ++i) {
        ASSERT_TRUE(h.press("UndoButton")) << "undo " << i;
        settle();
    }
    EXPECT_TRUE(gm().UndoList.empty());
    EXPECT_EQ(gm().winCheckCounter, 0);
    EXPECT_EQ(gm().moveScriptReference->MoveCounter, 0);
    EXPECT_EQ(gm().lastCardVAlue, firstTop);
    EXPECT_EQ(gm().SideCardList, stock);
    // The order of face-up cards may differ after the undos, so both lists are sorted first. The
    // stock above is compared unsorted, because its order decides the next draw.
    std::vector<int> nowFaceUp = gm().OpenCardList;
    std::sort(nowFaceUp.begin(), nowFaceUp.end());
    std::sort(faceUp.begin(), faceUp.end());
    EXPECT_EQ(nowFaceUp, faceUp);
    EXPECT_TRUE(std::all_of(gm().topCardsOpenStatus.begin(), gm().topCardsOpenStatus.end(),
                            [](int s) { return s == 0; }));
    const std::vector<CardState> after = table();
    for (int p = 0; p < 52; ++p)
        EXPECT_TRUE(samePlace(after[p], dealt[p])) << "card at position " << p;
    EXPECT_EQ(undo().undoCounter(), 0);
    EXPECT_GE(gm().gameTempValueSave.TripeaksScore, 0);
}

// Undo is dimmed while a card flies; a press made then waits and takes the card back once
// it has landed, and a press made while an undone card flies back takes back the move
// before it once that one is back.
TEST_P(UndoTest, UndoPressedWhileACardIsInFlightWaitsForItToLand) {
    struct Case {
        const char* move;
        bool play;
    };
    for (Case c : {Case{"play", true}, {"draw", false}}) {
        SCOPED_TRACE(c.move);
        const std::size_t before = gm().UndoList.size();
        const std::vector<int> playable = playablePositions();
        if (c.play && playable.empty()) continue;
        ASSERT_TRUE(c.play ? h.clickCard(playable.front()) : draw());
        h.advance(1.0 / 60);
        EXPECT_FALSE(h.object("UndoButton").button()->interactable());
        EXPECT_TRUE(h.press("UndoButton"));
        EXPECT_EQ(gm().UndoList.size(), before + 1) << "undone before it landed";
        settle();
        EXPECT_EQ(gm().UndoList.size(), before);
    }
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(draw());
        settle();
    }
    const std::size_t moves = gm().UndoList.size();
    ASSERT_TRUE(h.press("UndoButton"));
    h.advance(1.0 / 60);
    EXPECT_TRUE(h.press("UndoButton"));
    settle();
    EXPECT_EQ(gm().UndoList.size(), moves - 2);
}

TEST_P(UndoTest, CardClicksWaitUntilTheUndoneCardIsBack) {
    // Clicking the card that is flying back to the stock (its button is already on), or a
    // face-up layout card, must not slip a move in under the undo's landing.
    const std::vector<int> stock = gm().SideCardList;
    ASSERT_TRUE(draw());
    settle();
    for (bool clickDrawnCard : {true, false}) {
        SCOPED_TRACE(clickDrawnCard ? "the drawn card" : "a layout card");
        // A copy, since the undo shortens the list; its last entry is still needed to find the
        // drawn card.
        const std::vector<int> undoList = gm().UndoList;
        const std::vector<int> playable = playablePositions();
        if (!clickDrawnCard && playable.empty()) continue;
        ASSERT_TRUE(h.press("UndoButton"));
        h.advance(1.0 / 60);
        // The click's result is ignored on purpose: the state after settling shows whether a move
        // slipped in.
        h.clickCard(clickDrawnCard ? undoList.back() : playable.front());
        settle();
        EXPECT_EQ(gm().UndoList.size(), undoList.size() - 1);
        EXPECT_EQ(gm().SideCardList, stock);
        EXPECT_EQ(gm().lastCardVAlue, gm().GetCardValueWithPosition(51));
        // Back where the test began: one drawn card on the pile.
        ASSERT_TRUE(draw());
        settle();
    }
}

TEST_P(UndoTest, UndoingTheFirstDrawPutsTheCardBackOnTheStock) {
    const int drawn = gm().SideCardList.back();
    const std::vector<CardState> dealt = table();
    ASSERT_TRUE(draw());
    settle();
    ASSERT_TRUE(h.press("UndoButton"));
    settle();
    EXPECT_EQ(gm().SideCardList.back(), drawn);
    EXPECT_TRUE(samePlace(table()[drawn], dealt[drawn]));  // on slot 50, face down, clickable
    EXPECT_TRUE(h.card(51).object().activeSelf());
    EXPECT_EQ(gm().lastCardVAlue, gm().GetCardValueWithPosition(51));
}

TEST_P(UndoTest, UndoSoundPlaysOnlyWithSomethingToUndoAndSoundOn) {
    const std::string undoClip = gm().AudioManagerScript->CardUndoSound->name;
    // Counts over the whole recording, so the totals add up across the test and a silent undo
    // leaves the count at 1.
    auto undoSounds = [&] {
        const auto& events = h.app().recordingAudio()->events();
        return std::count_if(events.begin(), events.end(),
                             [&](const auto& e) { return e.clip == undoClip; });
    };
    // Sound is on here, so the silence that follows comes from the empty undo list and not from
    // the setting.
    gm().gameTempValueSave.Sound = 1;
    undo().undoButtonFunction();  // nothing played yet
    EXPECT_EQ(undoSounds(), 0);

    ASSERT_TRUE(draw());
    settle();
    ASSERT_TRUE(h.press("UndoButton"));
    settle();
    EXPECT_EQ(undoSounds(), 1);

    gm().gameTempValueSave.Sound = 0;
    ASSERT_TRUE(draw());
    settle();
    ASSERT_TRUE(h.press("UndoButton"));
    settle();
    EXPECT_EQ(undoSounds(), 1);
}

TEST_P(UndoTest, UndoCostsPointsButLeavesTheClock) {
    ASSERT_TRUE(draw());
    settle();
    std::vector<int> playable = playablePositions();
    if (playable.empty()) GTEST_SKIP() << "no playable card after the first draw";
    ASSERT_TRUE(h.clickCard(playable.front()));
    settle();
    timerScript& clock = *gm().timerScriptReference;
    auto seconds = [&] { return clock.Min * 60 + clock.Sec; };
    const int before = seconds();
    int score = gm().gameTempValueSave.TripeaksScore;  // 100, less any clock tick
    ASSERT_TRUE(h.press("UndoButton"));                // the play: its 100 plus 20
    // Checked before settling, because time passing could take further points. From 100, the cost
    // of 120 would give -20, so 0 is expected.
    EXPECT_EQ(gm().gameTempValueSave.TripeaksScore, std::max(0, score - 120));
    settle();
    // Read again, as the clock may have cost points while the card flew back.
    score = gm().gameTempValueSave.TripeaksScore;
    ASSERT_TRUE(h.press("UndoButton"));  // the draw: 10
    EXPECT_EQ(gm().gameTempValueSave.TripeaksScore, std::max(0, score - 10));
    settle();
    EXPECT_GE(seconds(), before);
    EXPECT_TRUE(clock.isTimerRunning);
}

// The range excludes its end, giving layouts 0 to 5 and test names layout0 to layout5.
INSTANTIATE_TEST_SUITE_P(EveryLayout, UndoTest, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "layout" + std::to_string(info.param);
                         });

}  // namespace
