#pragma once
// An exact solver for every layout: can the table still be won, and how. A win is the
// game's: every layout card played onto the open pile, each one rank above or below the
// top (king and ace neighbours), the stock drawn once from its top. Depth-first, in rounds
// of doubling length, with a table of the positions already proved lost and a limit on
// the positions it looks at.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/LossTable.h"
#include "rules/SolverTable.h"

enum class Verdict { Winnable, NotWinnable, Unknown };

/// When a line may draw from the stock: at any time (the game's rule), or only when no
/// face-up card fits the top (a player who never holds a card back).
enum class DrawRule { Anytime, OnlyWhenStuck };

struct Solution {
    Verdict verdict = Verdict::Unknown;
    /// When winnable: the positions to press in order; a stock position is a draw.
    std::vector<int> line;
    /// Positions the search looked at.
    std::int64_t nodes = 0;
};

class DealSolver {
  public:
    /// Positions one solve may look at before it answers Unknown: about 5 ms on a desktop
    /// core, which settles 97 % of Tripeaks deals and 66 % of Gridlock ones (README).
    static constexpr std::int64_t kDefaultNodeLimit = 50'000;

    /// `log2LossEntries`: the size of the table of positions proved lost (see LossTable);
    /// a long search spread over many resume() calls wants a larger one.
    explicit DealSolver(std::int64_t nodeLimit = kDefaultNodeLimit,
                        DrawRule draws = DrawRule::Anytime, int log2LossEntries = 18);

    /// The verdict on `table`, with a winning line when there is one. A table with a
    /// problem() is Unknown. The line starts from the table as given.
    Solution solve(const SolverTable& table);
    /// solve() again, starting from the tables the last solve() or resume() of this same
    /// table proved lost: a search cut short goes on from where it stopped, with a fresh
    /// node limit, so a long solve can be spread over frames. Another table starts afresh.
    Solution resume(const SolverTable& table);

  private:
    static constexpr int kMaxLayout = 32;
    // Positions the first round of a search may look at; each next round, twice as many.
    static constexpr std::int64_t kFirstRound = 2'000;

    struct Play {
        int position;
        std::uint32_t faceUpAfter;  // the face-up layout cards once it is played
    };

    Solution search(const SolverTable& table);
    void prepare(const SolverTable& table);
    bool search(std::uint32_t cleared, std::uint32_t faceUp, int stockLeft, int topRank);
    bool hasDeadCard(std::uint32_t cleared, int stockLeft, int topRank) const;
    int orderPlays(std::uint32_t cleared, std::uint32_t faceUp, int topRank,
                   std::array<Play, kMaxLayout>& plays) const;
    bool dominated(int position, std::uint32_t playable) const;
    bool lacksPredecessors(int stockLeft, int topRank) const;
    int sameFit(std::uint32_t faceUp, int topRank) const;

    std::uint64_t keyOf(std::uint32_t cleared, int stockLeft, int topRank) const;

    std::int64_t nodeLimit_;
    DrawRule draws_;
    LossTable lost_;
    std::optional<SolverTable> last_;  // the table lost_ belongs to
    // The table being solved.
    int layoutCards_ = 0;
    std::uint32_t all_ = 0;
    std::array<int, kMaxLayout> rank_{};
    std::array<std::uint32_t, kMaxLayout> coveredBy_{};  // bit q: q covers p
    std::array<std::uint32_t, kMaxLayout> covers_{};     // bit q: p covers q
    std::array<std::uint32_t, kMaxLayout> below_{};      // bit q: p covers q, at any depth
    std::array<std::uint32_t, kMaxLayout> farAbove_{};   // bit q: q lies over a coverer of p
    std::array<std::uint32_t, kMaxLayout> sameRank_{};   // bit q: q has p's rank
    std::array<std::uint32_t, 13> neighbourCards_{};     // bit p: p's rank is next to r
    std::array<std::uint32_t, 13> rankCards_{};          // bit p: p's rank is r
    std::array<int, DeckOrder::kDeckSize> stockRank_{};  // by position
    // stockNeighbours_[s] bit r: a card next to rank r is among the bottom s of the stock.
    std::array<unsigned, DeckOrder::kDeckSize> stockNeighbours_{};
    // stockCount_[s][r]: cards of rank r among the bottom s of the stock.
    std::array<std::array<std::uint8_t, 13>, DeckOrder::kDeckSize> stockCount_{};
    std::array<int, 13> layoutLeft_{};  // cards of each rank still to play
    // The search in progress.
    std::vector<int> line_;
    std::int64_t nodes_ = 0;
    bool gaveUp_ = false;                   // the round ran out of positions
    std::array<int, kMaxLayout> nudges_{};  // the round's random weights, by position
    std::int64_t roundEnd_ = 0;             // the node count at which the round gives up
};
