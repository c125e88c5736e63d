/*
 * Turns a layout number into pointers to that layout's statistics, so code that updates them needs
 * no branch per layout. The pointers lead straight into the two records passed in: a write through
 * them changes the record, and they are valid only while both records stay alive and in place.
 */
#include "records/LayoutStatistics.h"

// The initialisers are positional, in the order wins, bestMin, bestSec, bestMoves, cardsRemaining,
// bestScore, losses. They are all int pointers, so a swapped pair would still compile and update
// the wrong statistic.
std::optional<LayoutStatistics> LayoutStatistics::of(int layout, GameValues& r,
                                                     GameValuesImp& second) {
    switch (layout) {
        // Layout 0 mostly uses the fields without a layout prefix, and its wins come from the
        // second record, not from r.totalWin.
        case 0:
            return LayoutStatistics{
                &second.TotalWin,      &r.BestMin,           &r.BestSec,  &r.BestMoves,
                &r.BestCardsRemaining, &r.TripeaksBestScore, &r.loseCount};
        case 1:
            return LayoutStatistics{&r.FlowerTotalWin,  &r.FlowerBestMin,        &r.FlowerBestSec,
                                    &r.FlowerBestMoves, &r.FlowerCardsRemaining, &r.FlowerBestScore,
                                    &r.FlowerLoseCount};
        case 2:
            return LayoutStatistics{&r.PyramidTotalWin,        &r.PyramidBestMin,
                                    &r.PyramidBestSec,         &r.PyramidBestMoves,
                                    &r.PyramindCardsRemaining, &r.PyramidBestScore,
                                    &r.PyramidLoseCount};
        case 3:
            return LayoutStatistics{&r.AirPlaneTotalWin,       &r.AirplaneBestMin,
                                    &r.AirplaneBestSec,        &r.AirplaneBestMoves,
                                    &r.AirplaneCardsRemaining, &r.AirplaneBestScore,
                                    &r.AirplaneLoseCount};
        case 4:
            return LayoutStatistics{&r.TwinPeaksTotalWin,       &r.TwinPeaksBestMin,
                                    &r.TwinPeaksBestSec,        &r.TwinPeaksBestMoves,
                                    &r.TwinPeaksCardsRemaining, &r.TwinPeaksBestScore,
                                    &r.TwinPeaksLoseCount};
        case 5:
            return LayoutStatistics{&r.GridLockTotalWin,       &r.GridLockBestMin,
                                    &r.GridLockBestSec,        &r.GridLockBestMoves,
                                    &r.GridLockCardsRemaining, &r.GridLockBestScore,
                                    &r.GridLockLoseCount};
        default:
            return std::nullopt;
    }
}

int LayoutStatistics::totalWins(const GameValues& r, const GameValuesImp& second) {
    // r.totalWin is not part of the sum; layout 0 is counted by second.TotalWin.
    return second.TotalWin + r.FlowerTotalWin + r.PyramidTotalWin + r.AirPlaneTotalWin +
           r.TwinPeaksTotalWin + r.GridLockTotalWin;
}
