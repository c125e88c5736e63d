#include "rules/DealSolver.h"

#include <algorithm>
#include <bit>

#include "rules/CardPositions.h"
#include "rules/LayoutCatalog.h"

namespace {

constexpr int kRanks = 13;
// The top rank of a table whose top no face-up card fits (see search).
constexpr int kNoRank = kRanks;

int up(int rank) {
    return (rank + 1) % kRanks;
}
int down(int rank) {
    return (rank + kRanks - 1) % kRanks;
}
bool neighbours(int a, int b) {
    return b == up(a) || b == down(a);
}

// A well-spread hash of a position and a round, for the rounds' random nudges.
std::uint32_t nudge(int position, int round) {
    std::uint32_t h = static_cast<std::uint32_t>(position) * 0x9e3779b9u ^
                      static_cast<std::uint32_t>(round) * 0x85ebca6bu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    return h ^ (h >> 12);
}

}  // namespace

DealSolver::DealSolver(std::int64_t nodeLimit, DrawRule draws, int log2LossEntries)
    : nodeLimit_(nodeLimit), draws_(draws), lost_(log2LossEntries) {}

// The key of a table for the loss table, which keeps the largest stock proved lost beside
// it: played set and top rank. When draws wait until no card fits, more stock can hurt
// (a card that fits may no longer be passed over to reach a stock card below), so the
// stock is part of the key.
std::uint64_t DealSolver::keyOf(std::uint32_t cleared, int stockLeft, int topRank) const {
    const std::uint64_t key = std::uint64_t{cleared} | std::uint64_t(topRank) << 32;
    return draws_ == DrawRule::Anytime ? key : key | std::uint64_t(stockLeft) << 36;
}

void DealSolver::prepare(const SolverTable& table) {
    const layouts::LayoutData& data = *layouts::layoutByNumber(table.layout);
    layoutCards_ = data.cardTurnCheck();
    all_ = layoutCards_ == 32 ? ~0u : (1u << layoutCards_) - 1;
    neighbourCards_.fill(0);
    rankCards_.fill(0);
    layoutLeft_.fill(0);
    for (int p = 0; p < layoutCards_; ++p) {
        rank_[p] = table.values[p] % kRanks;
        coveredBy_[p] = 0;
        covers_[p] = 0;
        below_[p] = 0;
        for (int q : data.table.coveredBy(p)) coveredBy_[p] |= 1u << q;
        for (int q : data.table.covers(p)) {
            covers_[p] |= 1u << q;
            below_[p] |= 1u << q | below_[q];  // q < p, so its own is complete
        }
        sameRank_[p] = 0;
        for (int q = 0; q < p; ++q) {
            if (rank_[q] != rank_[p]) continue;
            sameRank_[p] |= 1u << q;
            sameRank_[q] |= 1u << p;
        }
        if ((table.cleared >> p & 1u) == 0) ++layoutLeft_[rank_[p]];
        rankCards_[rank_[p]] |= 1u << p;
        neighbourCards_[up(rank_[p])] |= 1u << p;
        neighbourCards_[down(rank_[p])] |= 1u << p;
    }
    for (int p = layoutCards_ - 1; p >= 0; --p) {
        farAbove_[p] = 0;
        for (std::uint32_t over = coveredBy_[p]; over != 0; over &= over - 1) {
            const int c = std::countr_zero(over);
            farAbove_[p] |= farAbove_[c] | coveredBy_[c];
        }
    }
    stockNeighbours_[0] = 0;
    stockCount_[0].fill(0);
    for (int s = 0; s < table.stockLeft; ++s) {
        const int position = layoutCards_ + s;
        const int rank = table.values[position] % kRanks;
        stockRank_[position] = rank;
        stockNeighbours_[s + 1] = stockNeighbours_[s] | 1u << up(rank) | 1u << down(rank);
        stockCount_[s + 1] = stockCount_[s];
        ++stockCount_[s + 1][rank];
    }
}

Solution DealSolver::solve(const SolverTable& table) {
    lost_.clear();
    last_ = table;
    return search(table);
}

Solution DealSolver::resume(const SolverTable& table) {
    // What was proved lost holds only for the table it was proved on.
    if (!last_ || !(*last_ == table)) lost_.clear();
    last_ = table;
    return search(table);
}

Solution DealSolver::search(const SolverTable& table) {
    Solution solution;
    if (!table.problem().empty()) return solution;
    prepare(table);
    nodes_ = 0;
    std::uint32_t faceUp = 0;
    for (std::uint32_t left = all_ & ~table.cleared; left != 0; left &= left - 1) {
        const int p = std::countr_zero(left);
        if ((coveredBy_[p] & ~table.cleared) == 0) faceUp |= 1u << p;
    }
    // Rounds of growing length, each from the start, until one decides or the limit is
    // spent: a round that wanders into a large lost part of the tree gives way to one
    // taking the plays in another order, while every table it proved lost stays proved.
    bool won = false;
    std::int64_t length = kFirstRound;
    for (int round = 0;; ++round, length *= 2) {
        for (int p = 0; p < layoutCards_; ++p)
            nudges_[p] = round == 0 ? 0 : static_cast<int>(nudge(p, round) & 255);
        roundEnd_ = std::min(nodeLimit_, nodes_ + length);
        line_.clear();
        gaveUp_ = false;
        won = search(table.cleared, faceUp, table.stockLeft, table.topValue % kRanks);
        if (won || !gaveUp_ || roundEnd_ == nodeLimit_) break;
    }
    solution.nodes = nodes_;
    if (won) {
        solution.verdict = Verdict::Winnable;
        solution.line = line_;
    } else {
        solution.verdict = gaveUp_ ? Verdict::Unknown : Verdict::NotWinnable;
    }
    return solution;
}

// Pruning: a table where some layout card can never be played is lost. Just before a
// card is played, the top is one of its rank's neighbours, and that top is either the
// present top (only when the card is face up now, as any other play would replace the
// top first), a card still in the stock, or a layout card still there that is played
// just before it: not one of the cards it covers, directly or further down, nor a card
// over one of its coverers, at any height (that coverer comes between). A card with none of these
// has no way onto the pile.
bool DealSolver::hasDeadCard(std::uint32_t cleared, int stockLeft, int topRank) const {
    const std::uint32_t left = all_ & ~cleared;
    const unsigned helpedByStock = stockNeighbours_[stockLeft];
    for (std::uint32_t rest = left; rest != 0; rest &= rest - 1) {
        const int p = std::countr_zero(rest);
        if (helpedByStock >> rank_[p] & 1u) continue;
        if ((neighbourCards_[rank_[p]] & left & ~below_[p] & ~farAbove_[p]) != 0) continue;
        if ((coveredBy_[p] & ~cleared) == 0 && neighbours(rank_[p], topRank)) continue;
        return true;
    }
    return false;
}

// The face-up cards playable on topRank, best first, each with the face-up cards after
// it: a play that turns more cards over comes first, then one after which another face-up
// card follows it; after the first round a random nudge, worth up to four steps of that
// score, reorders plays of near scores. Returns how many.
//
// Pruning: of two playable cards a and b of one rank where every card a covers is also
// covered by b, playing a first is never better than playing b first. Take a line that
// plays a now and b later, at step T; play b now and a at step T instead. Before T the
// top is the same at every step (a and b share a rank) and every card the line plays is
// face up: none of them lies under a, since a card under a is under b too, and b is
// still there until T. From T on the two tables are the same. So a is not tried; of two
// that cover the same cards (two that cover nothing, say), the first one is. When draws
// wait until no card fits, only the second case holds: b played first could turn over a
// card that fits where the line draws.
int DealSolver::orderPlays(std::uint32_t cleared, std::uint32_t faceUp, int topRank,
                           std::array<Play, kMaxLayout>& plays) const {
    std::uint32_t playable = 0;
    for (std::uint32_t open = faceUp; open != 0; open &= open - 1) {
        const int p = std::countr_zero(open);
        if (neighbours(rank_[p], topRank)) playable |= 1u << p;
    }
    std::array<int, kMaxLayout> score{};
    int count = 0;
    for (std::uint32_t open = playable; open != 0; open &= open - 1) {
        const int p = std::countr_zero(open);
        if (dominated(p, playable)) continue;
        const std::uint32_t after = cleared | 1u << p;
        std::uint32_t faceUpAfter = faceUp & ~(1u << p);
        int freed = 0;
        for (std::uint32_t under = covers_[p]; under != 0; under &= under - 1) {
            const int q = std::countr_zero(under);
            if ((coveredBy_[q] & ~after) == 0) {
                ++freed;
                faceUpAfter |= 1u << q;
            }
        }
        const bool followed = (faceUpAfter & neighbourCards_[rank_[p]]) != 0;
        const int s = (freed * 2 + (followed ? 1 : 0)) * 64 + nudges_[p];
        int at = count++;
        for (; at > 0 && score[at - 1] < s; --at) {
            plays[at] = plays[at - 1];
            score[at] = score[at - 1];
        }
        plays[at] = {p, faceUpAfter};
        score[at] = s;
    }
    return count;
}

bool DealSolver::dominated(int p, std::uint32_t playable) const {
    for (std::uint32_t same = playable & sameRank_[p] & ~(1u << p); same != 0; same &= same - 1) {
        const int q = std::countr_zero(same);
        const bool qCoversAll = (covers_[p] & ~covers_[q]) == 0;
        if (covers_[p] == covers_[q] ? q < p : qCoversAll && draws_ == DrawRule::Anytime)
            return true;
    }
    return false;
}

// Pruning: every layout card is played straight onto a card next to its rank, and each
// card lies straight under one card at most; so the cards still to play need as many
// distinct cards to go onto, among those still to play, the stock and the top. Ranks
// 0, 2, 4, ... 12, 1, 3, ... form a ring where each rank's possible supports lie between
// it and the next; along any stretch of that ring, the cards needing support may not
// outnumber the supports around them.
bool DealSolver::lacksPredecessors(int stockLeft, int topRank) const {
    // Twice round the ring, so that every stretch is one run of entries: with need[k] the
    // cards of rank kRing[k] still to play and support[k] the possible supports of the
    // ranks kRing[k] and kRing[k + 1] (the rank between them), a stretch from `start` to k
    // lacks supports when the sum of need - support over it exceeds support[start - 1].
    // As running sums, gap[k + 1] - gap[start] > support[start - 1].
    static constexpr std::array<int, kRanks> kRing{0, 2, 4, 6, 8, 10, 12, 1, 3, 5, 7, 9, 11};
    std::array<int, kRanks> support{};
    std::array<int, 2 * kRanks + 1> gap{};
    const std::array<std::uint8_t, kRanks>& stock = stockCount_[stockLeft];
    for (int k = 0; k < kRanks; ++k) {
        const int between = kRing[k] == 12 ? 0 : kRing[k] + 1;
        support[k] = layoutLeft_[between] + stock[between] + (between == topRank ? 1 : 0);
        gap[k + 1] = gap[k] + layoutLeft_[kRing[k]] - support[k];
    }
    for (int k = kRanks; k < 2 * kRanks; ++k)
        gap[k + 1] = gap[k] + gap[k - kRanks + 1] - gap[k - kRanks];
    for (int start = 1; start <= kRanks; ++start) {
        int highest = gap[start + 1];
        for (int k = start + 2; k < start + kRanks; ++k) highest = std::max(highest, gap[k]);
        if (highest - gap[start] > support[start - 1]) return true;
    }
    return false;
}

// The other top rank that fits just the face-up cards topRank fits, else topRank. When
// those cards are all of the rank above it, say, the rank above that fits them too, and
// nothing more if no face-up card has the rank above that again; when they hold both of
// its neighbours, no other rank fits them all. (The bounds stay sound with the rank
// swapped: the top can only take a card that fits both.)
int DealSolver::sameFit(std::uint32_t faceUp, int topRank) const {
    if ((faceUp & rankCards_[down(topRank)]) == 0) {
        const int other = up(up(topRank));
        if ((faceUp & rankCards_[up(other)]) == 0) return other;
    } else if ((faceUp & rankCards_[up(topRank)]) == 0) {
        const int other = down(down(topRank));
        if ((faceUp & rankCards_[down(other)]) == 0) return other;
    }
    return topRank;
}

bool DealSolver::search(std::uint32_t cleared, std::uint32_t faceUp, int stockLeft, int topRank) {
    if (cleared == all_) return true;
    if (++nodes_ > roundEnd_) {
        gaveUp_ = true;
        return false;
    }
    // Only the face-up cards a top fits matter, not its rank: tops that fit the same cards
    // are one table, kept under the lower rank (see sameFit). A top that no face-up card
    // fits leaves only the draw: all such tops are one table, and none of them holds a card.
    if ((faceUp & neighbourCards_[topRank]) == 0) {
        topRank = kNoRank;
    } else {
        topRank = std::min(topRank, sameFit(faceUp, topRank));
    }
    const std::uint64_t key = keyOf(cleared, stockLeft, topRank);
    if (lost_.lost(key, stockLeft)) return false;
    if (lacksPredecessors(stockLeft, topRank) || hasDeadCard(cleared, stockLeft, topRank)) {
        lost_.store(key, stockLeft);
        return false;
    }
    std::array<Play, kMaxLayout> plays{};
    const int count = orderPlays(cleared, faceUp, topRank, plays);
    for (int i = 0; i < count; ++i) {
        const int p = plays[i].position;
        line_.push_back(p);
        --layoutLeft_[rank_[p]];
        const bool won = search(cleared | 1u << p, plays[i].faceUpAfter, stockLeft, rank_[p]);
        ++layoutLeft_[rank_[p]];
        if (won) return true;
        line_.pop_back();
        if (gaveUp_) return false;
    }
    if (stockLeft > 0 && (draws_ == DrawRule::Anytime || count == 0)) {
        const int drawn = layoutCards_ + stockLeft - 1;
        line_.push_back(drawn);
        if (search(cleared, faceUp, stockLeft - 1, stockRank_[drawn])) return true;
        line_.pop_back();
        if (gaveUp_) return false;
    }
    lost_.store(key, stockLeft);
    return false;
}
