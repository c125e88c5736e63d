// The deal's bookkeeping, transaction by transaction, on the real covering tables: after
// every whole transaction the 52 positions lie in 52 places, and the top card, the played
// status and the face-up cards say what the table shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/DealState.h"
#include "rules/LayoutCatalog.h"

namespace {

using layouts::CoveringTable;

const CoveringTable& tableOf(int layout) {
    return layouts::layoutByNumber(layout)->table;
}

// The deal order in which position p holds value p.
std::vector<int> inPositionOrder() {
    std::vector<int> order(52);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// A deal as the deal routine makes it: the stock laid card by card, the uncovered cards
// turned face up, then the hand-over.
DealState dealt(const CoveringTable& table, const std::vector<int>& order) {
    DealState deal;
    deal.beginDeal(table.size());
    for (int p = table.size(); p <= 50; ++p) deal.laidOnStock(p);
    for (int p : table.uncovered()) deal.turnedFaceUp(order[p]);
    deal.handOver(order);
    return deal;
}

// Whole deals played in random order: every layout card turns face up exactly once,
// never before all its coverers are gone, and undoing every play in reverse turns down
// exactly what each play turned up and leaves the deal as it was dealt.
TEST(PlayThrough, EveryCardOpensOnceAndUndoRetracesIt) {
    std::mt19937 random(20240611);
    for (int number = 0; number < layouts::kLayoutCount; ++number) {
        const CoveringTable& table = tableOf(number);
        for (int round = 0; round < 20; ++round) {
            DealState deal = dealt(table, inPositionOrder());
            const DealState::Lists& lists = deal.lists();
            const std::vector<int>& status = lists.topCardsOpenStatus;
            std::vector<int> faceUp = table.uncovered();
            std::multiset<int> everFaceUp(faceUp.begin(), faceUp.end());
            std::vector<std::pair<int, std::vector<int>>> plays;
            while (!faceUp.empty()) {
                const std::size_t pick = random() % faceUp.size();
                const int played = faceUp[pick];
                faceUp.erase(faceUp.begin() + static_cast<std::ptrdiff_t>(pick));
                deal.playFromLayout(played);
                const std::vector<int> turned = table.turnsOver(status, played);
                deal.playToPile(played);
                EXPECT_EQ(deal.placementProblem(), "");
                EXPECT_EQ(lists.lastCardVAlue, played);
                for (int card : turned) {
                    for (int coverer : table.coveredBy(card)) EXPECT_EQ(status[coverer], 1);
                    EXPECT_EQ(status[card], 0);
                    deal.turnedFaceUp(card);
                    faceUp.push_back(card);
                    everFaceUp.insert(card);
                }
                plays.emplace_back(played, turned);
            }
            ASSERT_EQ(std::ssize(plays), table.size()) << "layout " << number << " got stuck";
            for (int p = 0; p < table.size(); ++p) EXPECT_EQ(everFaceUp.count(p), 1u) << p;
            EXPECT_TRUE(deal.cleared());
            EXPECT_TRUE(lists.OpenCardList.empty());

            for (auto it = plays.rbegin(); it != plays.rend(); ++it) {
                deal.returnToLayout(it->first);
                EXPECT_EQ(table.turnsOver(status, it->first), it->second);
                for (int card : it->second) deal.turnedFaceDown(card);
                deal.takenBack(it->first);
                EXPECT_EQ(deal.placementProblem(), "");
            }
            EXPECT_EQ(status, std::vector<int>(table.size(), 0));
            EXPECT_EQ(lists.winCheckCounter, 0);
            EXPECT_EQ(lists.lastCardVAlue, 51);
            const std::vector<int> uncovered = table.uncovered();
            EXPECT_EQ(std::multiset<int>(lists.OpenCardList.begin(), lists.OpenCardList.end()),
                      std::multiset<int>(uncovered.begin(), uncovered.end()));
        }
    }
}

class Deal : public testing::Test {
  protected:
    const CoveringTable& table = tableOf(0);
    // Reversed, so that values and positions differ.
    std::vector<int> order = [] {
        std::vector<int> o = inPositionOrder();
        std::reverse(o.begin(), o.end());
        return o;
    }();
    DealState deal = dealt(table, order);
    const DealState::Lists& lists = deal.lists();
};

TEST_F(Deal, IsWholeOnlyOnceHandedOverAndKeepsTheOldTopUntilThen) {
    EXPECT_EQ(deal.placementProblem(), "");
    EXPECT_EQ(lists.lastCardVAlue, order[51]);
    EXPECT_EQ(lists.SideCardList.back(), 50);

    deal.playFromLayout(27);
    deal.playToPile(27);
    deal.beginDeal(32);
    EXPECT_EQ(lists.lastCardVAlue, order[27]) << "a new deal has no top before its hand-over";
    EXPECT_EQ(lists.winCheckCounter, 0);
    EXPECT_EQ(lists.topCardsOpenStatus, std::vector<int>(32, 0));
    EXPECT_TRUE(lists.SideCardList.empty() && lists.UndoList.empty() &&
                lists.OpenCardList.empty() && lists.cardPositionSave.empty());
    EXPECT_NE(deal.placementProblem(), "");
}

TEST_F(Deal, DrawsAndTheirUndosMoveTheStockTopAndBack) {
    for (int expected = 50; expected >= 28; --expected) {
        EXPECT_EQ(deal.draw(), expected);
        EXPECT_EQ(deal.openPileTop(), expected);
        deal.drawLanded(expected);
        EXPECT_EQ(lists.lastCardVAlue, order[expected]);
        EXPECT_EQ(deal.placementProblem(), "");
    }
    EXPECT_TRUE(lists.SideCardList.empty());
    for (int position = 28; position <= 50; ++position) {
        deal.returnToStock(position);
        // Until it has flown back the card is on both: the stock and the open pile.
        EXPECT_NE(deal.placementProblem(), "");
        deal.takenBack(position);
        EXPECT_EQ(deal.placementProblem(), "");
        EXPECT_EQ(lists.SideCardList.back(), position);
        EXPECT_EQ(lists.lastCardVAlue, order[position == 50 ? 51 : position + 1]);
    }
}

TEST_F(Deal, ACardPlayedDuringADrawsFlightStaysTheTop) {
    EXPECT_EQ(deal.draw(), 50);
    deal.playFromLayout(27);
    deal.playToPile(27);
    deal.drawLanded(50);
    EXPECT_EQ(lists.lastCardVAlue, order[27]);
    EXPECT_EQ(lists.UndoList, (std::vector<int>{50, 27}));
    EXPECT_EQ(deal.placementProblem(), "");
}

TEST_F(Deal, APlayLeavesTheFaceUpCardsAndCountsTowardsTheWin) {
    deal.playFromLayout(27);
    // Off the layout and not yet on the pile: in no place at all.
    EXPECT_NE(deal.placementProblem(), "");
    deal.playToPile(27);
    EXPECT_EQ(std::count(lists.OpenCardList.begin(), lists.OpenCardList.end(), order[27]), 0);
    EXPECT_EQ(lists.topCardsOpenStatus[27], 1);
    EXPECT_EQ(lists.winCheckCounter, 1);
    EXPECT_EQ(deal.positionOf(order[27]), 27);
    deal.returnToLayout(27);
    EXPECT_EQ(lists.OpenCardList.back(), order[27]);
    EXPECT_EQ(lists.topCardsOpenStatus[27], 0);
    EXPECT_EQ(lists.winCheckCounter, 0);
}

}  // namespace
