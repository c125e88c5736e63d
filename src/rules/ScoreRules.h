#pragma once
// The score's arithmetic, kept apart from time and display so that it can be checked
// (and reused by a solver) on its own.

#include <algorithm>
#include <vector>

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

    /// What plays and penalties change: the points, the award the next play earns and the
    /// awards of the plays not undone, oldest first (the score keeper's own fields).
    struct Run {
        int& points;
        int& award;
        std::vector<int>& awards;
    };
    /// A layout card played: it earns the award, and the next one earns more.
    static void play(Run run) {
        run.points += run.award;
        run.awards.push_back(run.award);
        run.award = nextAward(run.award);
    }
    /// A clock tick's or an undone draw's penalty; the award falls back.
    static void penalty(Run run) {
        run.award = firstAward;
        run.points = afterPenalty(run.points, drawPenalty);
    }
    /// An undone play takes back its award and more, and the award falls back; with no
    /// award left to take back, nothing changes.
    static void undoPlay(Run run) {
        if (run.awards.empty()) return;
        run.award = firstAward;
        run.points = afterPenalty(run.points, undoPlayCost(run.awards.back()));
        run.awards.pop_back();
    }
};
