/*
 * Tracks one deal by moving positions among three records: a 0 in topCardsOpenStatus for the
 * layout, SideCardList for the stock, UndoList for the open pile. Plays and undos take two calls
 * each, so between playFromLayout and playToPile a position lies nowhere, and between a return and
 * takenBack it lies in two places. placementProblem therefore passes only once such a pair is
 * complete. The transactions check little themselves and rely on the caller for valid positions
 * and order.
 */
#include "rules/DealState.h"

#include <algorithm>

#include "rules/CardPositions.h"
#include "rules/DeckOrder.h"
#include "rules/PlayRule.h"

namespace {

// Keeps the order of the rest; a value not in the list changes nothing.
void eraseFirst(std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

int DealState::openPileTop() const {
    return lists_.UndoList.empty() ? kOpenPile : lists_.UndoList.back();
}

int DealState::belowOpenPileTop() const {
    const std::vector<int>& pile = lists_.UndoList;
    return pile.size() == 1 ? kOpenPile : pile[pile.size() - 2];
}

int DealState::positionOf(int value) const {
    const std::vector<int>& order = lists_.cardPositionSave;
    auto it = std::find(order.begin(), order.end(), value);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

std::vector<int> DealState::playablePositions(int topValue) const {
    std::vector<int> positions;
    for (int value : lists_.OpenCardList) {
        if (PlayRule::playableRank(value, topValue) == PlayRule::kNotPlayable) continue;
        // Before handOver the deal order is empty, so positionOf gives -1 and no card is offered.
        if (const int p = positionOf(value); p >= 0) positions.push_back(p);
    }
    return positions;
}

void DealState::beginDeal(int layoutCards) {
    // Until the first open card is handed over there is no new top: the old one stays.
    const int top = lists_.lastCardVAlue;
    lists_ = Lists{};
    lists_.lastCardVAlue = top;
    lists_.cardTurnCheck = layoutCards;
    lists_.topCardsOpenStatus.assign(layoutCards, 0);
}

void DealState::laidOnStock(int position) {
    lists_.SideCardList.push_back(position);
}

// The order must reach index kOpenPile, since that entry is read at once as the first top.
void DealState::handOver(std::vector<int> order) {
    lists_.cardPositionSave = std::move(order);
    lists_.lastCardVAlue = lists_.cardPositionSave[kOpenPile];
}

void DealState::turnedFaceUp(int value) {
    lists_.OpenCardList.push_back(value);
}

void DealState::turnedFaceDown(int value) {
    eraseFirst(lists_.OpenCardList, value);
}

void DealState::playFromLayout(int position) {
    eraseFirst(lists_.OpenCardList, lists_.cardPositionSave[position]);
    lists_.topCardsOpenStatus[position] = 1;
    ++lists_.winCheckCounter;
}

void DealState::playToPile(int position) {
    lists_.lastCardVAlue = lists_.cardPositionSave[position];
    lists_.UndoList.push_back(position);
}

int DealState::draw() {
    const int position = lists_.SideCardList.back();
    lists_.SideCardList.pop_back();
    lists_.UndoList.push_back(position);
    return position;
}

// Draw 40, then play 7 while it flies: UndoList ends 40, 7, so the landing of 40 leaves 7's value
// in force.
void DealState::drawLanded(int position) {
    if (openPileTop() == position) lists_.lastCardVAlue = lists_.cardPositionSave[position];
}

void DealState::returnToStock(int position) {
    lists_.SideCardList.push_back(position);
}

void DealState::returnToLayout(int position) {
    lists_.OpenCardList.push_back(lists_.cardPositionSave[position]);
    lists_.topCardsOpenStatus[position] = 0;
    --lists_.winCheckCounter;
}

// With UndoList 50, 3, taking back 3 makes position 50 the top again; taking back the only entry
// falls back to kOpenPile.
void DealState::takenBack(int position) {
    std::vector<int>& pile = lists_.UndoList;
    if (!pile.empty() && pile.back() == position) pile.pop_back();
    lists_.lastCardVAlue = lists_.cardPositionSave[openPileTop()];
}

std::string DealState::placementProblem() const {
    const Lists& l = lists_;
    if (!DeckOrder::isWholeDeck(l.cardPositionSave))
        return "the deal order is not the whole deck once";
    const int n = l.cardTurnCheck;
    const std::vector<int>& status = l.topCardsOpenStatus;
    // Must precede the loops below, which index status by layout position.
    if (static_cast<int>(status.size()) != n)
        return "the played-card list has " + std::to_string(status.size()) + " entries, not " +
               std::to_string(n);
    std::vector<int> places(DeckOrder::kDeckSize, 0);
    for (int p = 0; p < n; ++p) {
        if (status[p] != 0 && status[p] != 1)
            return "the played-card list holds a value other than 0 and 1";
        places[p] += status[p] == 0 ? 1 : 0;
    }
    for (int p : l.SideCardList) {
        if (p < n || p > kStockTop) return "the stock holds position " + std::to_string(p);
        ++places[p];
    }
    int played = 0;
    for (int p : l.UndoList) {
        if (p < 0 || p > kStockTop) return "the open pile holds position " + std::to_string(p);
        // Also reported midway through an undo, after returnToLayout and before takenBack.
        if (p < n && status[p] != 1)
            return "layout card " + std::to_string(p) + " is on the open pile but not played";
        played += p < n ? 1 : 0;
        ++places[p];
    }
    // The first open card has no list entry, so it is counted by hand; otherwise it would total 0.
    ++places[kOpenPile];
    for (int p = 0; p < DeckOrder::kDeckSize; ++p) {
        // 0 means a lost card, 2 or more a card held twice, such as one both in the stock and on
        // the pile.
        if (places[p] != 1)
            return "position " + std::to_string(p) + " lies in " + std::to_string(places[p]) +
                   " places";
    }
    if (l.winCheckCounter != played) return "the played count does not match the played cards";
    return {};
}
