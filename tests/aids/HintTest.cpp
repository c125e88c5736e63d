/*
 * Asks for hints on a dealt table and follows the picture that flies in place of the real card. A
 * press of Hint starts one flight per playable card, a second press cancels, and the draw notice
 * appears when nothing can be played. The idle fixture shortens the automatic hint to five seconds
 * and steps the clock to just before and just after that limit. Expected cards come from the
 * controller's own face-up list and move check, so no card values are written into the tests.
 */
#include "aids/hintScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "aids/AutoHintScript.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "rules/DealState.h"
#include "screens/popUpsHandler.h"
#include "support/DealtGame.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class HintTest : public DealtGame {
  protected:
    // The fixed seed 15 keeps the deal the same on each run; the flight test needs at least two
    // playable cards from it.
    explicit HintTest(std::vector<std::pair<std::string, std::string>> settings = {})
        : DealtGame(15, std::move(settings)) {}

    hintScript& hint() { return *gm().HintScriptReference; }
    engine::SceneObject& picture() { return *hint().hintObject; }
    bool coverShown() { return hint().hintCover->activeSelf(); }
    // The face-up values that may go on the pile, in the order they turned face up.
    std::vector<int> playable() {
        std::vector<int> values;
        // A result of 13 means the card may not go on the pile; anything else counts as playable.
        for (int v : gm().OpenCardList)
            if (gm().checkForPossibleMove(v) != 13) values.push_back(v);
        return values;
    }
    // Gives the size of the save list when the value is missing, so pass only values that are on
    // the table.
    int positionOf(int value) {
        const auto& save = gm().cardPositionSave;
        return static_cast<int>(std::find(save.begin(), save.end(), value) - save.begin());
    }
    // Makes the open pile's top a card that no face-up layout card may go on.
    void blockEveryCard() {
        // Tries each top value from 0 to 12 on a fresh copy of the lists and keeps the first that
        // leaves nothing playable. Only the top card changes; the layout and the stock stay as
        // dealt.
        for (int top = 0; top < 13; ++top) {
            DealState::Lists lists = gm().deal.lists();
            lists.lastCardVAlue = top;
            gm().deal.restore(std::move(lists));
            if (playable().empty()) return;
        }
        // This ends the helper only; the calling test carries on after the failure.
        FAIL() << "every top card leaves something playable";
    }
    static void expectNear(engine::Vec2 a, engine::Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 0.5);
        EXPECT_NEAR(a.y, b.y, 0.5);
    }
};

TEST_F(HintTest, CopiesFlyFromEachPlayableCardToTheOpenPileInTurn) {
    // Taken before the press, so the hint's list is compared with an independent reading of the
    // table.
    const std::vector<int> expected = playable();
    ASSERT_GE(expected.size(), 2u) << "pick a seed with two playable cards";
    const engine::Vec2 pile = gm().GameCardPosition[51]->worldPosition();

    ASSERT_TRUE(h.press("HintButton"));
    EXPECT_TRUE(coverShown());
    EXPECT_EQ(gm().hintList, expected);
    // Each card's step lasts 0.6 s, with the copy on the pile by 0.55 s. The first card is checked
    // at 0 and 0.55 s, the second at 0.6 and 1.15 s.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        engine::SceneObject& card = h.card(positionOf(expected[i])).object();
        if (i > 0) h.advance(0.6 - 0.55);  // to the start of this card's step
        EXPECT_TRUE(picture().activeSelf());
        EXPECT_EQ(picture().parent(), gm().CardParent);
        // Being the last child, the copy is drawn over the other cards.
        EXPECT_EQ(picture().siblingIndex(), static_cast<int>(gm().CardParent->childCount()) - 1);
        expectNear(picture().worldPosition(), card.worldPosition());
        EXPECT_EQ(picture().image()->picture(),
                  gm().cardsFace[gm().gameTempValueSave.CardFrontValue].card[expected[i]]);
        h.advance(0.55);
        expectNear(picture().worldPosition(), pile);
        // The card itself never moves.
        expectNear(card.worldPosition(),
                   gm().GameCardPosition[positionOf(expected[i])]->worldPosition());
    }
    // The rest of the last step plus one frame, so that the clean-up has run.
    h.advance(0.05 + kFrame);
    EXPECT_FALSE(coverShown());
    EXPECT_FALSE(picture().activeSelf());
    EXPECT_EQ(picture().parent(), gm().hintParent);
}

TEST_F(HintTest, PressingHintOrTheCoverAgainCancelsWithoutANewHint) {
    ASSERT_FALSE(playable().empty());
    for (const char* cancel : {"HintButton", "hintCover"}) {
        SCOPED_TRACE(cancel);
        ASSERT_TRUE(h.press("HintButton"));
        // Halfway through the first step, while the copy is in the air.
        h.advance(0.3);
        ASSERT_TRUE(h.press(cancel));
        EXPECT_FALSE(coverShown());
        EXPECT_FALSE(picture().activeSelf());
        EXPECT_EQ(picture().parent(), gm().hintParent);
        // Long enough for a step left over from the cancelled hint to show itself. The second pass
        // also relies on the first cancel leaving Hint ready to start again.
        h.advance(2);
        EXPECT_FALSE(coverShown());
        EXPECT_FALSE(picture().activeSelf());
    }
}

TEST_F(HintTest, WithNothingPlayableTheDrawNoticeShowsInstead) {
    blockEveryCard();
    ASSERT_TRUE(h.press("HintButton"));
    EXPECT_FALSE(coverShown());
    EXPECT_TRUE(gm().hintList.empty());
    h.advance(kFrame);
    EXPECT_TRUE(gm().popUpsHandlerScript->hintDrawCard->activeInHierarchy());
    EXPECT_FALSE(picture().activeSelf());
}

class IdleHintTest : public HintTest {
  protected:
    IdleHintTest() : HintTest({{"AutoHintTimeInterval", "5"}}) {}
    AutoHintScript& idle() { return *gm().AutoHintScriptRef; }
    // Advances to `offset` seconds after the idle period began.
    void advanceToIdle(double offset) {
        // The counter holds the clock time at which the idle period began. If that is 2 and the
        // clock reads 2.5, an offset of 4.8 advances 4.3 s. The target must not lie in the past.
        const double target = idle().autoHintTimeCounter + offset;
        h.advance(target - h.app().engine().clock.time());
    }
};

TEST_F(IdleHintTest, FiresOnceAfterTheIdleTimeAndAgainOnlyAfterAClick) {
    idle().enabled = true;
    ASSERT_EQ(idle().AutoHintTimeInterval, 5);
    ASSERT_FALSE(idle()._isAutoHintShowed);  // the deal armed it
    ASSERT_FALSE(playable().empty());
    advanceToIdle(4.8);
    EXPECT_FALSE(coverShown());
    advanceToIdle(5.1);
    EXPECT_TRUE(coverShown());
    // Four more intervals go by without a click, which would expose a repeating hint.
    h.advance(20);
    EXPECT_FALSE(coverShown());  // once per idle period

    // A card click re-arms it.
    const int stockTop = gm().SideCardList.back();
    gm().CardClickedTrigger(gm().GetCardValueWithPosition(stockTop), stockTop);
    // Time for the drawn card to land; advanceToIdle then reads the re-armed counter afresh.
    h.advance(1);
    advanceToIdle(4.8);
    EXPECT_FALSE(coverShown());
    advanceToIdle(5.1);
    // The drawn card is the new top and may leave nothing playable, in which case the notice is
    // the right answer.
    EXPECT_TRUE(coverShown() || gm().popUpsHandlerScript->hintDrawCard->activeInHierarchy());
}

TEST_F(IdleHintTest, NeverFiresWhenSwitchedOff) {
    idle().enabled = false;
    h.advance(30);
    EXPECT_FALSE(coverShown());
    EXPECT_FALSE(idle()._isAutoHintShowed);
}

TEST_F(IdleHintTest, SwitchingOnRearmsFromThatMoment) {
    idle().enabled = false;
    // More than the five-second interval, so without the reset below the time already spent idle
    // could count.
    h.advance(12);
    idle().enabled = true;
    idle().ResetAutomaticHint();
    h.advance(4.8);
    EXPECT_FALSE(coverShown());
    // Makes 5.1 s since the reset, just past the interval.
    h.advance(0.3);
    EXPECT_TRUE(coverShown());
}

}  // namespace
