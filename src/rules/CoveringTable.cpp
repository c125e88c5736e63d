#include "rules/CoveringTable.h"

#include <algorithm>
#include <utility>

namespace layouts {

namespace {
// The lookups return references, so the empty result needs storage that outlives the call.
const std::vector<int> kNone;
}

// covers_ is declared before coveredBy_, so it is already filled when its size is read here.
CoveringTable::CoveringTable(std::vector<std::vector<int>> covers)
    : covers_(std::move(covers)), coveredBy_(covers_.size()) {
    for (int coverer = 0; coverer < size(); ++coverer) {
        auto& list = covers_[coverer];
        // Filtering comes before the inversion because each remaining entry is used as an index
        // into coveredBy_.
        std::erase_if(list, [coverer](int card) { return card < 0 || card >= coverer; });
        for (int card : list) coveredBy_[card].push_back(coverer);
    }
    // Coverers were visited in ascending order, so every coveredBy_ list is sorted.
}

const std::vector<int>& CoveringTable::covers(int position) const {
    return isLayoutPosition(position) ? covers_[position] : kNone;
}

const std::vector<int>& CoveringTable::coveredBy(int position) const {
    return isLayoutPosition(position) ? coveredBy_[position] : kNone;
}

std::vector<int> CoveringTable::uncovered() const {
    std::vector<int> result;
    for (int p = 0; p < size(); ++p)
        if (coveredBy_[p].empty()) result.push_back(p);
    return result;
}

std::vector<int> CoveringTable::turnsOver(std::span<const int> status, int cardPosition) const {
    if (!isLayoutPosition(cardPosition) || std::ssize(status) != size()) return {};
    // A card depends on this play exactly when every other coverer is already gone; the
    // entry of cardPosition itself is left out, so opening and closing ask the same thing.
    std::vector<int> turned;
    for (int card : covers_[cardPosition]) {
        const std::vector<int>& coverers = coveredBy_[card];
        const bool othersPlayed = std::all_of(coverers.begin(), coverers.end(), [&](int coverer) {
            return coverer == cardPosition || status[coverer] == 1;
        });
        if (othersPlayed) turned.push_back(card);
    }
    return turned;
}

}  // namespace layouts
