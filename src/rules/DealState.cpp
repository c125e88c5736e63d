/*
 * Moves cards between the lists of one deal and checks that the lists still agree. A play takes
 * the value out of OpenCardList and puts the position on UndoList; a draw puts its position there
 * at once, but lastCardVAlue follows only on landing. An undo also takes two calls, one giving the
 * card back to its list and takenBack removing it from the pile; between the two, placementProblem
 * reports a mismatch.
 */
#include "rules/DealState.h"

#include <algorithm>

#include "rules/CardPositions.h"
#include "rules/DeckOrder.h"
#include "rules/PlayRule.h"

namespace {

void eraseFirst(std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void DealState::clear() {
    SideCardList.clear();
    cardPositionSave.clear();
    OpenCardList.clear();
    UndoList.clear();
}

int DealState::openPileTop() const {
    return UndoList.empty() ? kOpenPile : UndoList.back();
}

int DealState::belowOpenPileTop() const {
    return UndoList.size() == 1 ? kOpenPile : UndoList[UndoList.size() - 2];
}

int DealState::positionOf(int value) const {
    auto it = std::find(cardPositionSave.begin(), cardPositionSave.end(), value);
    return it == cardPositionSave.end() ? -1 : static_cast<int>(it - cardPositionSave.begin());
}

std::vector<int> DealState::playablePositions() const {
    std::vector<int> positions;
    for (int value : OpenCardList) {
        if (PlayRule::playableRank(value, lastCardVAlue) == PlayRule::kNotPlayable) continue;
        if (const int p = positionOf(value); p >= 0) positions.push_back(p);
    }
    return positions;
}

void DealState::turnedFaceUp(int value) {
    OpenCardList.push_back(value);
}

void DealState::turnedFaceDown(int value) {
    eraseFirst(OpenCardList, value);
}

void DealState::playFromLayout(int value) {
    eraseFirst(OpenCardList, value);
    ++winCheckCounter;
}

void DealState::playToPile(int position, int value) {
    lastCardVAlue = value;
    UndoList.push_back(position);
}

int DealState::draw() {
    // The stock must not be empty here, since back() and pop_back() on an empty vector are
    // undefined.
    const int position = SideCardList.back();
    SideCardList.pop_back();
    UndoList.push_back(position);
    return position;
}

void DealState::drawLanded(int position, int value) {
    // If stock card 40 is drawn and layout card 7 is played before it lands, UndoList ends in 40,
    // 7, so the value of 7 has to stay.
    if (openPileTop() == position) lastCardVAlue = value;
}

void DealState::returnToStock(int position) {
    SideCardList.push_back(position);
}

void DealState::returnToLayout(int value) {
    OpenCardList.push_back(value);
    --winCheckCounter;
}

void DealState::takenBack(int position) {
    if (!UndoList.empty() && UndoList.back() == position) UndoList.pop_back();
    // Once UndoList is empty the top is 51, so the value comes from the last entry of the deal
    // order, which must already be filled.
    lastCardVAlue = cardPositionSave[openPileTop()];
}

std::string DealState::placementProblem() const {
    if (!DeckOrder::isWholeDeck(cardPositionSave))
        return "the deal order is not the whole deck once";
    const int n = cardTurnCheck;
    // The sizes have to match before the loops below index this list by position.
    if (static_cast<int>(topCardsOpenStatus.size()) != n)
        return "the played-card list has " + std::to_string(topCardsOpenStatus.size()) +
               " entries, not " + std::to_string(n);
    std::vector<int> places(DeckOrder::kDeckSize, 0);
    for (int p = 0; p < n; ++p) {
        if (topCardsOpenStatus[p] != 0 && topCardsOpenStatus[p] != 1)
            return "the played-card list holds a value other than 0 and 1";
        places[p] += topCardsOpenStatus[p] == 0 ? 1 : 0;
    }
    for (int p : SideCardList) {
        if (p < n || p > kStockTop) return "the stock holds position " + std::to_string(p);
        ++places[p];
    }
    int played = 0;
    for (int p : UndoList) {
        if (p < 0 || p > kStockTop) return "the open pile holds position " + std::to_string(p);
        if (p < n && topCardsOpenStatus[p] != 1)
            return "layout card " + std::to_string(p) + " is on the open pile but not played";
        played += p < n ? 1 : 0;
        ++places[p];
    }
    // The range checks above refuse 51 in both lists, so it is counted once here. A layout card
    // with status 1 that is missing from UndoList stays at 0 places and is reported below.
    ++places[kOpenPile];
    for (int p = 0; p < DeckOrder::kDeckSize; ++p) {
        if (places[p] != 1)
            return "position " + std::to_string(p) + " lies in " + std::to_string(places[p]) +
                   " places";
    }
    if (winCheckCounter != played) return "the played count does not match the played cards";
    return {};
}
