// A new deal: what the table holds once the Tripeaks deal routine has handed over,
// the layout choice, the replay, and clicks during the deal.

#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "game/DealInvariants.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "records/GameValues.h"
#include "rules/DeckOrder.h"
#include "support/GameHarness.h"

namespace {

// Both ends are included, so range(28, 50) gives the 23 stock positions.
std::vector<int> range(int from, int to) {
    std::vector<int> values(to - from + 1);
    std::iota(values.begin(), values.end(), from);
    return values;
}

}  // namespace

// Deals Tripeaks from three seeds and compares the handed-over state with the layout: 28 layout
// cards at 0 to 27, the stock at 28 to 50 and the open card at 51. Card values are read back
// through their positions, so the checks hold for whatever shuffle a seed gives.
TEST(NewDeal, TripeaksDealHandsOverTheTableAsLaidOut) {
    for (std::uint32_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        GameHarness game(seed);
        game.dealLayout(0);
        const gameManagerScript& gm = game.gm();
        EXPECT_EQ(gm.SideCardList, range(28, 50));
        std::vector<int> base;
        for (int p = 18; p <= 27; ++p) base.push_back(gm.GetCardValueWithPosition(p));
        // Vectors compare in order, so this also requires the base cards to have been listed from
        // 18 up to 27.
        EXPECT_EQ(gm.OpenCardList, base);
        EXPECT_EQ(gm.lastCardVAlue, gm.GetCardValueWithPosition(51));
        // Of the stock only its top, position 50, takes clicks; it comes last because the expected
        // list is ascending.
        std::vector<int> enabled = range(18, 27);
        enabled.push_back(50);
        EXPECT_EQ(game.dump()["enabledCards"].get<std::vector<int>>(), enabled);
        EXPECT_EQ(gm.gameTempValueSave.saveValue, 1);
        EXPECT_EQ(gm.gameTempValueSave.layout, 0);
        EXPECT_EQ(gm.cardTurnCheck, 28);
        EXPECT_TRUE(gm.UndoList.empty());
        EXPECT_EQ(gm.winCheckCounter, 0);
        EXPECT_EQ(gm.topCardsOpenStatus, std::vector<int>(28, 0));
        EXPECT_EQ(gm.ReplayList, gm.cardPositionSave);
        EXPECT_EQ(dealInvariantViolation(gm), "");
        for (int p = 0; p < 52; ++p) EXPECT_EQ(gm.cards[p]->cardPosition(), p);
    }
}

TEST(NewDeal, FirstStartOffersOnlyANewDeal) {
    GameHarness game;
    EXPECT_TRUE(game.active("NewGamePop"));
    EXPECT_FALSE(game.press("NewGamePop/closeButton"));
    EXPECT_FALSE(game.press("NewGamePop/ReplayButton"));
    EXPECT_TRUE(game.gm().cardPositionSave.empty());  // no deal until the player asks
    // The deck lies face down on the deck point, unclickable, until then.
    const gameManagerScript& gm = game.gm();
    // The prefab's own place serves as the deck point, so the check does not depend on a fixed
    // coordinate.
    const engine::Vec2 deckPoint = gm.cardPrefab->worldPosition();
    for (const cardPrefabScript* card : gm.cards) {
        const engine::SceneObject& object = card->object();
        EXPECT_TRUE(object.activeSelf());
        EXPECT_EQ(object.worldPosition(), deckPoint);
        EXPECT_EQ(object.image()->picture(), gm.cardBack.cardBacks[0]);
        EXPECT_FALSE(card->button().enabled());
    }
    EXPECT_TRUE(game.press("NewDealButton"));
}

// The popup goes at once when its deal starts, and opens with its clip again the next time.
TEST(NewDeal, ThePopupOpensWithItsClipAfterADealStartedFromIt) {
    GameHarness game;
    game.returningPlayer();  // no first-time help over the table
    game.waitForSplash();
    if (!game.active("NewGamePop")) {
        ASSERT_TRUE(game.press("NewGameButton"));
    }
    for (const char* deal : {"NewDealButton", "ReplayButton"}) {
        SCOPED_TRACE(deal);
        game.advance(1);
        ASSERT_TRUE(game.press(deal));
        EXPECT_FALSE(game.active("NewGamePop"));
        game.advance(5);
        ASSERT_TRUE(game.press("NewGameButton"));
        game.advance(0.05);
        EXPECT_TRUE(game.object("NewGamePop").animator()->isPlaying()) << "the opening clip plays";
        EXPECT_LT(game.object("NewGamePop").localScale().x, 1.0f) << "it grows as it opens";
    }
}

TEST(NewDeal, ClicksBeforeTheHandOverAreIgnored) {
    GameHarness game;
    // The timing below is that of the Tripeaks deal, so no other layout may be drawn.
    game.onlyLayout(0);
    ASSERT_TRUE(game.press("NewDealButton"));
    // 0.5 s wait, 52 cards 0.024 s apart (two frames each at 60 frames a second), then
    // the base turns 0.05 s apart: at 2.4 s the first base cards are face up and
    // enabled, the open pile not yet.
    game.advance(2.4);
    gameManagerScript& gm = game.gm();
    // Guards the premise: 2.4 s is frame 144, while the base starts turning after frame 134 (30 +
    // 52 * 2) and the hand-over comes ten turns of three frames later, at frame 164.
    ASSERT_EQ(gm.gameTempValueSave.saveValue, 0);
    // The click does reach an enabled button, so the empty UndoList and the zero MoveCounter below
    // show that the game ignored it, not that it never arrived.
    ASSERT_TRUE(game.clickCard(18));
    game.advance(1.0);
    EXPECT_TRUE(gm.UndoList.empty());
    EXPECT_EQ(gm.moveScriptReference->MoveCounter, 0);
    EXPECT_EQ(dealInvariantViolation(gm), "");
}

TEST(NewDeal, ReplayDealsTheSameValuesAndKeepsTheReplayOrder) {
    GameHarness game(11);
    game.dealNew();
    gameManagerScript& gm = game.gm();
    // These are copies, taken before the draw and the replay change the live lists they are
    // compared with.
    const std::vector<int> dealt = gm.cardPositionSave;
    const std::vector<int> replay = gm.ReplayList;
    const int adverts = gm.gameTempValueSave.AdCounter;
    game.clickCard(50);  // a draw, so the replay starts from a changed table
    game.advance(1);
    const int layout = gm.gameTempValueSave.layout;
    gm.NewGameButtonFN(true);
    // Four seconds outlast any layout's deal; the longest, Pyramid, hands over after 210 frames,
    // or 3.5 s.
    game.advance(4);
    EXPECT_EQ(gm.gameTempValueSave.layout, layout);
    EXPECT_EQ(gm.cardPositionSave, dealt);
    EXPECT_EQ(gm.ReplayList, replay);
    EXPECT_EQ(gm.gameTempValueSave.AdCounter, adverts + 1);
    EXPECT_EQ(dealInvariantViolation(gm), "");

    gm.NewGameButtonFN(false);  // a new deal refills the order with its own shuffle
    game.advance(4);
    EXPECT_EQ(gm.ReplayList, gm.cardPositionSave);
    EXPECT_NE(gm.cardPositionSave, dealt);
}

TEST(NewDeal, ReplayWithoutACompleteOrderDealsANewDeal) {
    GameHarness game;
    game.dealNew();
    gameManagerScript& gm = game.gm();
    // The first order is too short; the second has 52 entries but repeats one value, so a check of
    // length alone would let it through.
    for (const std::vector<int>& broken : {std::vector<int>{1, 2, 3}, std::vector<int>(52, 7)}) {
        gm.ReplayList = broken;
        gm.NewGameButtonFN(true);
        game.advance(4);
        EXPECT_TRUE(DeckOrder::isWholeDeck(gm.ReplayList));
        EXPECT_EQ(dealInvariantViolation(gm), "");
    }
}

// Each layout's share of many draws, within five standard deviations.
void expectShares(gameManagerScript& gm, const std::vector<int>& enabled,
                  const std::map<int, double>& expected) {
    constexpr int kDraws = 90000;
    // Sets the choice list directly, and changeLayout() then draws from it without dealing, which
    // keeps 90000 draws affordable.
    gm.layoutList = enabled;
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        gm.changeLayout();
        ++counts[gm.gameTempValueSave.layout];
    }
    for (const auto& [layout, share] : expected) {
        // For a share of 4/9 the expected count is 40000 and sigma about 149, so the tolerance is
        // about 746. A share of 1 has sigma 0, leaving only the extra 1.
        const double sigma = std::sqrt(kDraws * share * (1 - share));
        EXPECT_NEAR(counts[layout], kDraws * share, 5 * sigma + 1) << "layout " << layout;
    }
    int total = 0;
    for (const auto& [layout, count] : counts) total += count;
    EXPECT_EQ(total, kDraws);
    // The lookups above gave every expected layout an entry, even one never drawn, so a larger
    // size means a layout outside the list came up.
    EXPECT_EQ(counts.size(), expected.size());
}

TEST(NewDeal, LayoutChoiceFavoursTripeaksWhenEnabled) {
    GameHarness game(3);
    gameManagerScript& gm = game.gm();
    // The shares fit a third of the draws going to Tripeaks outright and the rest being split
    // evenly over all enabled layouts, itself included: 1/3 + 2/3 * 1/6 = 4/9 here, and 1/3 + 2/3
    // * 1/2 = 2/3 with two enabled.
    expectShares(
        gm, {0, 1, 2, 3, 4, 5},
        {{0, 4.0 / 9}, {1, 1.0 / 9}, {2, 1.0 / 9}, {3, 1.0 / 9}, {4, 1.0 / 9}, {5, 1.0 / 9}});
    expectShares(gm, {1, 2, 3, 4, 5}, {{1, 0.2}, {2, 0.2}, {3, 0.2}, {4, 0.2}, {5, 0.2}});
    expectShares(gm, {0, 3}, {{0, 2.0 / 3}, {3, 1.0 / 3}});
    expectShares(gm, {0}, {{0, 1.0}});
}

TEST(NewDeal, DealsDrawOnlyTheLayoutsLeftSwitchedOn) {
    GameHarness game;
    gameManagerScript& gm = game.gm();
    // Entry i holds i when layout i is on and 9 when it is off.
    gm.gameTempValueSave.layoutsArray = {0, 9, 2, 9, 4, 5};
    gm.AddPossibleLayoutToList();
    EXPECT_EQ(gm.layoutList, (std::vector<int>{0, 2, 4, 5}));
    gm.gameTempValueSave.layoutsArray = {9, 1, 2, 9, 9, 5};
    gm.AddPossibleLayoutToList();
    // Layouts 0 and 4 from the first call are gone, so each call must rebuild the list and not
    // append to it.
    EXPECT_EQ(gm.layoutList, (std::vector<int>{1, 2, 5}));
    for (int deal = 0; deal < 6; ++deal) {
        gm.NewGameButtonFN(false);
        game.advance(4);
        EXPECT_EQ(gm.gameTempValueSave.saveValue, 1);
        const int layout = gm.gameTempValueSave.layout;
        EXPECT_TRUE(layout == 1 || layout == 2 || layout == 5) << layout;
    }
    // A record with every layout switched off (the picker never allows it) still deals.
    gm.gameTempValueSave.layoutsArray = {9, 9, 9, 9, 9, 9};
    gm.AddPossibleLayoutToList();
    // With nothing enabled the list falls back to Tripeaks, so a draw still has a layout to pick.
    EXPECT_EQ(gm.layoutList, std::vector<int>{0});
}
