/*
 * Brings the lists of a deal into the state of a table at rest, and checks a saved record for
 * contradictions. `settled` first removes cards being undone from the pile list, then rebuilds the
 * face-up list from the played status and the covering table. `problem` returns the first mismatch
 * it finds as text, or an empty string when the record is consistent. Both judge face-up cards by
 * `uncovered`, so they agree on what a resting table looks like.
 */
#include "controller/SavedDeal.h"

#include <algorithm>
#include <span>

#include "aids/ClockRules.h"
#include "controller/DeckOrder.h"
#include "layouts/CardPositions.h"
#include "layouts/CoveringTable.h"

namespace {

constexpr int kClockSeconds = 60;

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Whether the layout card at `p` is still in the layout with every card covering it
// played, i.e. face up.
bool uncovered(const layouts::CoveringTable& table, std::span<const int> status, int p) {
    // The position test comes first because `status` has entries for layout positions only. A card
    // that nothing covers passes, since `all_of` is true for an empty list.
    if (!table.isLayoutPosition(p) || status[p] != 0) return false;
    const std::vector<int>& coverers = table.coveredBy(p);
    return std::all_of(coverers.begin(), coverers.end(), [&](int c) { return status[c] == 1; });
}

std::string checkClockAndScore(const GameValues& r, int layoutCards) {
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

SavedDeal::Lists SavedDeal::settled(Lists lists, const layouts::CoveringTable& table) {
    const int n = table.size();
    // The steps below index by these lists, so lists of the wrong shape go back unchanged.
    if (static_cast<int>(lists.topCardsOpenStatus.size()) != n ||
        !DeckOrder::isWholeDeck(lists.cardPositionSave))
        return lists;
    const std::span<const int> status(lists.topCardsOpenStatus);

    // An undo takes its card off the open pile only when the card lands back; until then
    // the card is already back in the stock, or its layout place is already unplayed.
    std::erase_if(lists.UndoList, [&](int p) {
        return contains(lists.SideCardList, p) || (table.isLayoutPosition(p) && status[p] == 0);
    });

    const std::vector<int> positionOf = DeckOrder::positionsOf(lists.cardPositionSave);
    std::vector<int>& open = lists.OpenCardList;
    // Drops cards that have been played or are covered again; the rest keep their order.
    std::erase_if(open, [&](int value) {
        return value < 0 || value >= DeckOrder::kDeckSize ||
               !uncovered(table, status, positionOf[value]);
    });
    auto turnUp = [&](int p) {
        const int value = lists.cardPositionSave[p];
        // The `contains` test keeps a card that is reached through two played coverers from being
        // listed twice.
        if (uncovered(table, status, p) && !contains(open, value)) open.push_back(value);
    };
    // Cards still turning were uncovered by plays, in the order those plays examine them.
    for (int played : lists.UndoList) {
        if (!table.isLayoutPosition(played)) continue;
        for (int c : table.covers(played)) turnUp(c);
    }
    // Picks up face-up cards that no play on the pile uncovered, such as those that nothing
    // covers, in position order.
    for (int p = 0; p < n; ++p) turnUp(p);
    return lists;
}

std::string SavedDeal::problem(const GameValues& r, const layouts::CoveringTable& table) {
    const int n = table.size();
    const std::vector<int>& positions = r.cardPositionSaveArray;
    // Comes first because the later checks look up values and positions in this list.
    if (!DeckOrder::isWholeDeck(positions)) return "the deal order is not the whole deck once";
    const std::vector<int>& status = r.topCardsOpenStatusSaveArray;
    if (static_cast<int>(status.size()) != n)
        return "the played-card list has " + std::to_string(status.size()) + " entries, not " +
               std::to_string(n);
    if (std::any_of(status.begin(), status.end(), [](int s) { return s != 0 && s != 1; }))
        return "the played-card list holds a value other than 0 and 1";

    // Every position lies in exactly one place: the layout, the stock or the open pile.
    std::vector<int> places(DeckOrder::kDeckSize, 0);
    for (int p = 0; p < n; ++p) places[p] += status[p] == 0 ? 1 : 0;
    for (int p : r.SideCardSaveArray) {
        // The range test also guards the index into `places`.
        if (p < n || p > kStockTop) return "the stock holds position " + std::to_string(p);
        ++places[p];
    }
    for (int p : r.UndoSaveArray) {
        if (p < 0 || p > kStockTop) return "the open pile holds position " + std::to_string(p);
        ++places[p];
    }
    // The pile's first card is in neither saved list, so it is counted here.
    ++places[kOpenPile];
    for (int p = 0; p < DeckOrder::kDeckSize; ++p) {
        // A played layout card has status 1 and adds 0 above, so its one entry in `UndoSaveArray`
        // makes the count 1. Without that entry the count is 0; an unplayed card still listed
        // there gives 2.
        if (places[p] != 1)
            return "position " + std::to_string(p) + " lies in " + std::to_string(places[p]) +
                   " places";
    }
    if (r.saveWinCheckCounter != static_cast<int>(std::count(status.begin(), status.end(), 1)))
        return "the played count does not match the played cards";

    const std::vector<int> positionOf = DeckOrder::positionsOf(positions);
    std::vector<bool> listed(DeckOrder::kDeckSize, false);
    for (int value : r.OpenCardSaveArray) {
        // The range test must precede both lookups by `value`, and `listed` rejects a repeated
        // value.
        if (value < 0 || value >= DeckOrder::kDeckSize || listed[value] ||
            !uncovered(table, status, positionOf[value]))
            return "the face-up cards do not match the layout";
        listed[value] = true;
    }
    // The saved values are now known to be distinct and uncovered, so an equal count proves that
    // none is missing. For example, ten uncovered cards and nine valid entries fail here.
    int faceUp = 0;
    for (int p = 0; p < n; ++p) faceUp += uncovered(table, status, p) ? 1 : 0;
    if (faceUp != static_cast<int>(r.OpenCardSaveArray.size()))
        return "the face-up cards do not match the layout";

    // With nothing on the pile list, the top is still the card dealt to `kOpenPile`.
    const int top = r.UndoSaveArray.empty() ? kOpenPile : r.UndoSaveArray.back();
    if (r.SaveLastCardValue != positions[top])
        return "the top card value does not match the open pile";
    return checkClockAndScore(r, n);
}
