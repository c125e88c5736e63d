#pragma once
// The score's arithmetic, kept apart from time and display so that it can be checked
// (and reused by a solver) on its own.

#include <algorithm>

struct ScoreRules {
    static constexpr int firstAward = 100;    ///< award for a card that starts a run
    static constexpr int awardStep = 50;      ///< each quick play earns this much more
    static constexpr int drawPenalty = 10;    ///< clock tick or undone draw
    static constexpr int undoPlayExtra = 20;  ///< charged on top of an undone play's award
    /// Seconds without a play after which the award falls back to firstAward.
    static constexpr int awardWindowSeconds = 2;

    /// The award after one that earned `award`.
    static constexpr int nextAward(int award) { return award + awardStep; }
    /// `score` less `points`, never below 0.
    static constexpr int afterPenalty(int score, int points) { return std::max(0, score - points); }
    /// Points an undone play costs when it had earned `award`.
    static constexpr int undoPlayCost(int award) { return award + undoPlayExtra; }
};
