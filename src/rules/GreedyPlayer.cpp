/*
 * Plays a deal forward without taking a move back until the layout is cleared or no move is left;
 * greedyLine and greedyWins each run the whole game and return one part of its result.
 */
#include "rules/GreedyPlayer.h"

#include "rules/LayoutCatalog.h"
#include "rules/PlayRule.h"

namespace {

struct GreedyGame {
    std::vector<int> line;
    bool won = false;
};

GreedyGame playGreedily(const SolverTable& start) {
    GreedyGame game;
    if (!start.problem().empty()) return game;
    const layouts::CoveringTable& table = layouts::layoutByNumber(start.layout)->table;
    const int cards = table.size();
    std::uint32_t played = start.cleared;
    auto isPlayed = [&](int p) { return (played >> p & 1u) != 0; };
    auto faceUp = [&](int p) {
        if (isPlayed(p)) return false;
        for (int coverer : table.coveredBy(p))
            if (!isPlayed(coverer)) return false;
        return true;
    };
    int top = start.topValue;
    int stockLeft = start.stockLeft;
    int left = 0;
    for (int p = 0; p < cards; ++p) left += isPlayed(p) ? 0 : 1;
    while (left > 0) {
        int best = -1;
        int bestFreed = -1;
        for (int p = 0; p < cards; ++p) {
            if (!faceUp(p) ||
                PlayRule::playableRank(start.values[p], top) == PlayRule::kNotPlayable)
                continue;
            // Counts the cards for which p is the last coverer: in Flowers, with 7 played, 6 frees
            // both 1 and 2, while 4 frees nothing as long as 5 still covers 3.
            int freed = 0;
            for (int under : table.covers(p)) {
                int coverersLeft = 0;
                for (int coverer : table.coveredBy(under))
                    coverersLeft += isPlayed(coverer) ? 0 : 1;
                freed += coverersLeft == 1 ? 1 : 0;
            }
            // Strictly greater, so the lowest position wins a tie; starting from -1 lets a card
            // that frees nothing qualify.
            if (freed > bestFreed) {
                best = p;
                bestFreed = freed;
            }
        }
        if (best >= 0) {
            played |= 1u << best;
            --left;
            top = start.values[best];
            game.line.push_back(best);
        } else if (stockLeft > 0) {
            // The stock runs downwards: with 32 layout cards and 19 in stock, the first draw is
            // position 50.
            const int drawn = cards + --stockLeft;
            top = start.values[drawn];
            game.line.push_back(drawn);
        } else {
            return game;
        }
    }
    game.won = true;
    return game;
}

}  // namespace

std::vector<int> greedyLine(const SolverTable& table) {
    return playGreedily(table).line;
}

bool greedyWins(const SolverTable& table) {
    return playGreedily(table).won;
}
