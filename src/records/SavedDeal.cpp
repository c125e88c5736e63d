/*
 * Converts between the saved deal arrays and the live deal lists, and judges whether they agree
 * with a layout. Most checks rest on one rule, uncovered: a layout card is face up exactly when it
 * is unplayed and all its coverers are played. settled rebuilds the face-up list from that rule
 * before a save, while problem holds a loaded record to the same rule, after the placement check
 * and before the clock and score.
 */
#include "records/SavedDeal.h"

#include <algorithm>
#include <span>

#include "rules/CardPositions.h"
#include "rules/ClockRules.h"
#include "rules/CoveringTable.h"
#include "rules/DealState.h"
#include "rules/DeckOrder.h"

namespace {

constexpr int kClockSeconds = 60;

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Whether the layout card at `p` is still in the layout with every card covering it
// played, i.e. face up.
bool uncovered(const layouts::CoveringTable& table, std::span<const int> status, int p) {
    // The position test runs first, so a stock position, for which the status list may have no
    // entry, is never used as an index. A card with no coverers passes the test below at once.
    if (!table.isLayoutPosition(p) || status[p] != 0) return false;
    const std::vector<int>& coverers = table.coveredBy(p);
    return std::all_of(coverers.begin(), coverers.end(), [&](int c) { return status[c] == 1; });
}

std::string checkClockAndScore(const GameValues& r, int layoutCards) {
    // Seconds run from 0 to 59, so 3:60 is refused rather than carried over to 4:00.
    if (r.saveMin < 0 || r.saveSec < 0 || r.saveSec >= kClockSeconds ||
        ClockRules::pastCap(r.saveMin, r.saveSec))
        return "the clock " + std::to_string(r.saveMin) + ":" + std::to_string(r.saveSec) +
               " is out of range";
    if (r.saveMoves < 0) return "the move count is negative";
    if (r.TripeaksScore < 0) return "the score is negative";
    // One award per layout card on the open pile, so never more than the layout holds.
    if (static_cast<int>(r.ScoreKeeperArray.size()) > layoutCards)
        return "the score trail is longer than the layout";
    if (std::any_of(r.ScoreKeeperArray.begin(), r.ScoreKeeperArray.end(),
                    [](int award) { return award < 0; }))
        return "the score trail holds a negative award";
    return {};
}

}  // namespace

DealState::Lists SavedDeal::settled(DealState::Lists lists, const layouts::CoveringTable& table) {
    const int n = table.size();
    // The steps below index by position and by card value, which needs one status per layout
    // position and each card present once.
    if (static_cast<int>(lists.topCardsOpenStatus.size()) != n ||
        !DeckOrder::isWholeDeck(lists.cardPositionSave))
        return lists;
    const std::span<const int> status(lists.topCardsOpenStatus);

    // An undo takes its card off the open pile only when the card lands back; until then
    // the card is already back in the stock, or its layout place is already unplayed.
    std::erase_if(lists.UndoList, [&](int p) {
        return contains(lists.SideCardList, p) || (table.isLayoutPosition(p) && status[p] == 0);
    });

    // The inverse of the deal order, from card value to position: the open list holds values,
    // while the covering rule works on positions.
    const std::vector<int> positionOf = DeckOrder::positionsOf(lists.cardPositionSave);
    std::vector<int>& open = lists.OpenCardList;
    // Drops cards that were played or are covered again by an undone card; the rest keep their
    // order.
    std::erase_if(open, [&](int value) {
        return value < 0 || value >= DeckOrder::kDeckSize ||
               !uncovered(table, status, positionOf[value]);
    });
    auto turnUp = [&](int p) {
        const int value = lists.cardPositionSave[p];
        if (uncovered(table, status, p) && !contains(open, value)) open.push_back(value);
    };
    // Cards still turning were uncovered by plays, in the order those plays examine them.
    for (int played : lists.UndoList) {
        if (!table.isLayoutPosition(played)) continue;
        for (int c : table.covers(played)) turnUp(c);
    }
    // Picks up uncovered cards the undo list did not lead to. Those already listed are skipped, so
    // the list ends up holding each face-up card once.
    for (int p = 0; p < n; ++p) turnUp(p);
    return lists;
}

DealState::Lists SavedDeal::lists(const GameValues& r, const layouts::CoveringTable& table) {
    DealState::Lists lists;
    lists.OpenCardList = r.OpenCardSaveArray;
    lists.SideCardList = r.SideCardSaveArray;
    lists.UndoList = r.UndoSaveArray;
    lists.topCardsOpenStatus = r.topCardsOpenStatusSaveArray;
    lists.cardPositionSave = r.cardPositionSaveArray;
    lists.lastCardVAlue = r.SaveLastCardValue;
    lists.winCheckCounter = r.saveWinCheckCounter;
    // Taken from the layout, not from the record.
    lists.cardTurnCheck = table.size();
    return lists;
}

std::string SavedDeal::problem(const GameValues& r, const layouts::CoveringTable& table) {
    const int n = table.size();
    DealState saved;
    saved.restore(lists(r, table));
    // Goes first, so that only a record that passes it reaches the indexing below.
    if (std::string placement = saved.placementProblem(); !placement.empty()) return placement;
    const std::vector<int>& positions = r.cardPositionSaveArray;
    const std::vector<int>& status = r.topCardsOpenStatusSaveArray;

    const std::vector<int> positionOf = DeckOrder::positionsOf(positions);
    // Catches repeats: with two cards face up, a list naming one of them twice would otherwise
    // pass the count further down.
    std::vector<bool> listed(DeckOrder::kDeckSize, false);
    for (int value : r.OpenCardSaveArray) {
        if (value < 0 || value >= DeckOrder::kDeckSize || listed[value] ||
            !uncovered(table, status, positionOf[value]))
            return "the face-up cards do not match the layout";
        listed[value] = true;
    }
    int faceUp = 0;
    for (int p = 0; p < n; ++p) faceUp += uncovered(table, status, p) ? 1 : 0;
    // The listed values are distinct and all uncovered, so equal counts mean the two sets are the
    // same.
    if (faceUp != static_cast<int>(r.OpenCardSaveArray.size()))
        return "the face-up cards do not match the layout";

    // The top of the open pile is a position; the deal order turns it into the card value to
    // compare.
    if (r.SaveLastCardValue != positions[saved.openPileTop()])
        return "the top card value does not match the open pile";
    return checkClockAndScore(r, n);
}
