// Each layout's deal in the real game: the table it hands over, when it hands over, the
// stock lines it logs, and its stock and open pile on the left-handed side.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "controller/AirplaneMode.h"
#include "controller/FlowerMode.h"
#include "controller/GridMode.h"
#include "controller/PyramidMode.h"
#include "controller/TripeaksMode.h"
#include "controller/TwinPeaksMode.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "game/DealInvariants.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "rules/LayoutCatalog.h"
#include "screens/popUpsHandler.h"
#include "support/GameHarness.h"

namespace {

struct DealCase {
    int layout;
    std::string name;
    int cardTurnCheck;
    std::vector<int> faceUp;  // in the order they turn
    bool logsStockCards;
    // Frames of 1/60 s from the press of New Deal to the hand-over: a 0.024 s wait takes
    // two frames, a 0.05 s wait three, the first 0.5 s thirty.
    int handOverFrame;
};

void PrintTo(const DealCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<DealCase> kDeals = {
    {0, "Tripeaks", 28, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27}, false, 30 + 52 * 2 + 10 * 3},
    // No face-up phase: the four tops turn in the step that opens the open pile.
    {1, "Flowers", 32, {7, 15, 23, 31}, true, 30 + 52 * 3},
    {2, "Pyramid", 30, {22, 23, 24, 25, 26, 27, 28, 29}, false, 30 + 52 * 3 + 8 * 3},
    {3, "Airplane", 32, {19, 20, 21, 22, 23, 30, 31}, true, 30 + 52 * 3 + 7 * 3},
    {4, "Twinpeaks", 31, {22, 23, 24, 25, 26, 27, 28, 29, 30}, false, 30 + 52 * 2 + 9 * 3},
    // 23 turns in the same step as 27, so ten cards take nine waits.
    {5, "Gridlock", 32, {0, 1, 2, 3, 23, 27, 28, 29, 30, 31}, false, 30 + 52 * 2 + 9 * 3},
};

std::vector<int> range(int from, int to) {
    std::vector<int> values(to - from + 1);
    std::iota(values.begin(), values.end(), from);
    return values;
}

void expectNear(engine::Vec2 actual, engine::Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

void advanceFrames(GameHarness& game, int frames) {
    for (int i = 0; i < frames; ++i) game.advance(GameHarness::kFrameStep);
}

// The component's own left-hand switch, as the settings panel calls it.
void switchHand(gameManagerScript& gm, int layout, int val) {
    switch (layout) {
        case 0:
            return gm.TripeaksModeScript->LeftHandMode(val);
        case 1:
            return gm.FlowerModeScript->LeftHandMode(val);
        case 2:
            return gm.PyramidModeScript->LeftHandMode(val);
        case 3:
            return gm.AirplanemodeScript->LeftHandMode(val);
        case 4:
            return gm.TwinPeaksScript->LeftHandMode(val);
        case 5:
            return gm.GridmodeScript->LeftHandMode(val);
    }
}

class LayoutDeal : public testing::TestWithParam<DealCase> {
  protected:
    const layouts::LayoutGeometry& geometry() const {
        return layouts::layoutByNumber(GetParam().layout)->geometry;
    }
    // Slot p where the scene first put it, or its mirror image for the stock and open
    // pile when `leftHanded`.
    engine::Vec2 expectedSlot(int p, bool leftHanded) const {
        const engine::Vec2 s = geometry().slots[p];
        return leftHanded && p >= GetParam().cardTurnCheck ? engine::Vec2{-s.x, s.y} : s;
    }
    void expectSlots(const gameManagerScript& gm, bool leftHanded) const {
        for (int p = 0; p < layouts::kSlotCount; ++p) {
            EXPECT_EQ(gm.GameCardPosition[p]->localPosition(), expectedSlot(p, leftHanded)) << p;
        }
    }
};

TEST_P(LayoutDeal, HandsOverTheTableAsLaidOut) {
    const DealCase& c = GetParam();
    GameHarness game(c.layout + 5);
    game.dealLayout(c.layout);
    const gameManagerScript& gm = game.gm();
    EXPECT_EQ(gm.gameTempValueSave.layout, c.layout);
    EXPECT_EQ(gm.layoutString, c.name);
    EXPECT_EQ(gm.cardTurnCheck, c.cardTurnCheck);
    EXPECT_EQ(gm.gameTempValueSave.saveValue, 1);
    EXPECT_EQ(gm.SideCardList, range(c.cardTurnCheck, 50));
    std::vector<int> faceUpValues;
    for (int p : c.faceUp) faceUpValues.push_back(gm.GetCardValueWithPosition(p));
    EXPECT_EQ(gm.OpenCardList, faceUpValues);
    std::vector<int> enabled = c.faceUp;
    std::sort(enabled.begin(), enabled.end());
    enabled.push_back(50);
    EXPECT_EQ(game.dump()["enabledCards"].get<std::vector<int>>(), enabled);
    EXPECT_EQ(gm.lastCardVAlue, gm.GetCardValueWithPosition(51));
    EXPECT_EQ(gm.topCardsOpenStatus, std::vector<int>(c.cardTurnCheck, 0));
    EXPECT_EQ(gm.cardPositionSave, gm.ReplayList);
    EXPECT_EQ(dealInvariantViolation(gm), "");
    // Every card rests on its own slot of this layout's figure.
    EXPECT_EQ(gm.GameCardPosition, game.app().scene().playArea().slots[c.layout]);
    expectSlots(gm, false);
    for (int p = 0; p < layouts::kSlotCount; ++p) {
        const cardPrefabScript& card = *gm.cards[p];
        EXPECT_EQ(card.cardPosition(), p);
        EXPECT_EQ(card.CARDP, p);
        expectNear(card.object().worldPosition(), gm.GameCardPosition[p]->worldPosition(),
                   "card " + std::to_string(p));
    }
}

TEST_P(LayoutDeal, HandsOverOnItsScheduleAndLogsItsStock) {
    const DealCase& c = GetParam();
    GameHarness game(3);
    game.onlyLayout(c.layout);
    gameManagerScript& gm = game.gm();
    game.app().engine().log.take();
    ASSERT_TRUE(game.press("NewDealButton"));
    advanceFrames(game, c.handOverFrame - 2);
    EXPECT_EQ(gm.gameTempValueSave.saveValue, 0);
    EXPECT_TRUE(gm.cardPositionSave.empty());
    advanceFrames(game, 4);
    EXPECT_EQ(gm.gameTempValueSave.saveValue, 1);

    std::vector<std::string> stockLines;
    for (const engine::Log::Line& line : game.app().engine().log.take()) {
        if (line.text.starts_with("sideCArdValue::")) stockLines.push_back(line.text);
    }
    std::vector<std::string> expected;
    if (c.logsStockCards) {
        for (int p = c.cardTurnCheck; p <= 50; ++p) {
            expected.push_back("sideCArdValue::" + std::to_string(gm.GetCardValueWithPosition(p)));
        }
    }
    EXPECT_EQ(stockLines, expected);
}

// Left-handed, every new deal lays the stock and the open pile on the mirrored side and
// leaves the figure where it is; a deal after switching back lays them right-handed.
TEST_P(LayoutDeal, LeftHandedDealsMirrorOnlyTheStockAndTheOpenPile) {
    const DealCase& c = GetParam();
    GameHarness game(9);
    game.onlyLayout(c.layout);
    gameManagerScript& gm = game.gm();
    engine::SceneObject& hint = *gm.popUpsHandlerScript->hintDrawCard;
    const float hintX = 2.5f;  // beside the right-handed stock, in world units
    hint.setWorldPosition({hintX, hint.worldPosition().y});
    for (int hand : {1, 1, 0}) {
        SCOPED_TRACE("LeftHandMode " + std::to_string(hand));
        gm.gameTempValueSave.LeftHandMode = hand;
        gm.NewGameButtonFN(false);
        game.advance(4);
        expectSlots(gm, hand == 1);
        EXPECT_NEAR(hint.worldPosition().x, hand == 1 ? -hintX : hintX, 1e-4);
        expectNear(gm.cards[50]->object().localPosition(), expectedSlot(50, hand == 1),
                   "stock top");
        EXPECT_EQ(dealInvariantViolation(gm), "");
    }
}

// Switching hands mid-deal moves the stock that is left onto the mirrored slots, top
// card on slot 50; the open pile's top stays and the next draw lands on the mirrored 51.
TEST_P(LayoutDeal, SwitchingHandsMidDealMovesTheStockAcross) {
    const DealCase& c = GetParam();
    GameHarness game(4);
    game.dealLayout(c.layout);
    gameManagerScript& gm = game.gm();
    for (int draw = 0; draw < 2; ++draw) {
        ASSERT_TRUE(game.clickCard(gm.SideCardList.back()));
        game.advance(0.5);
    }
    const int pileTop = gm.UndoList.back();
    const engine::Vec2 pileAt = gm.cards[pileTop]->object().localPosition();
    gm.gameTempValueSave.LeftHandMode = 1;
    switchHand(gm, c.layout, 1);
    expectSlots(gm, true);
    const int n = static_cast<int>(gm.SideCardList.size());
    for (int i = 0; i < n; ++i) {
        expectNear(gm.cards[gm.SideCardList[n - 1 - i]]->object().localPosition(),
                   expectedSlot(50 - i, true), "stock card " + std::to_string(i));
    }
    EXPECT_EQ(gm.cards[pileTop]->object().localPosition(), pileAt);
    ASSERT_TRUE(game.clickCard(gm.SideCardList.back()));
    const int drawn = gm.UndoList.back();
    game.advance(0.5);
    expectNear(gm.cards[drawn]->object().localPosition(), expectedSlot(51, true), "drawn");
    EXPECT_EQ(dealInvariantViolation(gm), "");
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, LayoutDeal, testing::ValuesIn(kDeals),
                         [](const auto& info) { return info.param.name; });

// The Gridlock quirk: 23 turns in the same step as 27 but takes clicks only once its
// flip shows its face, while 27 takes them at once.
TEST(LayoutDeal, GridlockTurnsTwentyThreeWithTwentySeven) {
    GameHarness game(2);
    game.onlyLayout(5);
    gameManagerScript& gm = game.gm();
    ASSERT_TRUE(game.press("NewDealButton"));
    int frames = 0;
    while (!gm.cards[27]->button().enabled() && frames++ < 600) {
        game.advance(GameHarness::kFrameStep);
    }
    EXPECT_TRUE(gm.cards[3]->button().enabled());
    EXPECT_FALSE(gm.cards[23]->button().enabled());
    EXPECT_FALSE(gm.cards[28]->button().enabled());  // a wait away
    game.advance(0.06);
    EXPECT_TRUE(gm.cards[23]->button().enabled());
}

}  // namespace
