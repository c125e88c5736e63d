#include "records/LayoutStatistics.h"

#include <array>

#include "rules/LayoutCatalog.h"

namespace {

using R = GameValues;  // short, so that a layout's family fits its two lines below

// The fields of each layout's family in the game record, by layout number. The "Tripeaks"
// win count alone lives in the second record (`TotalWin`), so its entry names none.
struct Family {
    int R::*wins;
    int R::*bestMin;
    int R::*bestSec;
    int R::*bestMoves;
    int R::*cardsRemaining;
    int R::*bestScore;
    int R::*losses;
};

// clang-format off
constexpr std::array<Family, layouts::kLayoutCount> kFamilies{{
    {nullptr,               &R::BestMin,          &R::BestSec,          &R::BestMoves,
     &R::BestCardsRemaining,      &R::TripeaksBestScore,  &R::loseCount},
    {&R::FlowerTotalWin,    &R::FlowerBestMin,    &R::FlowerBestSec,    &R::FlowerBestMoves,
     &R::FlowerCardsRemaining,    &R::FlowerBestScore,    &R::FlowerLoseCount},
    {&R::PyramidTotalWin,   &R::PyramidBestMin,   &R::PyramidBestSec,   &R::PyramidBestMoves,
     &R::PyramindCardsRemaining,  &R::PyramidBestScore,   &R::PyramidLoseCount},
    {&R::AirPlaneTotalWin,  &R::AirplaneBestMin,  &R::AirplaneBestSec,  &R::AirplaneBestMoves,
     &R::AirplaneCardsRemaining,  &R::AirplaneBestScore,  &R::AirplaneLoseCount},
    {&R::TwinPeaksTotalWin, &R::TwinPeaksBestMin, &R::TwinPeaksBestSec, &R::TwinPeaksBestMoves,
     &R::TwinPeaksCardsRemaining, &R::TwinPeaksBestScore, &R::TwinPeaksLoseCount},
    {&R::GridLockTotalWin,  &R::GridLockBestMin,  &R::GridLockBestSec,  &R::GridLockBestMoves,
     &R::GridLockCardsRemaining,  &R::GridLockBestScore,  &R::GridLockLoseCount},
}};
// clang-format on

}  // namespace

std::optional<LayoutStatistics> LayoutStatistics::of(int layout, GameValues& r,
                                                     GameValuesImp& second) {
    if (layout < 0 || layout >= layouts::kLayoutCount) return std::nullopt;
    const Family& f = kFamilies[layout];
    return LayoutStatistics{f.wins ? &(r.*f.wins) : &second.TotalWin,
                            &(r.*f.bestMin),
                            &(r.*f.bestSec),
                            &(r.*f.bestMoves),
                            &(r.*f.cardsRemaining),
                            &(r.*f.bestScore),
                            &(r.*f.losses)};
}

int LayoutStatistics::totalWins(const GameValues& r, const GameValuesImp& second) {
    int total = 0;
    for (const Family& f : kFamilies) total += f.wins ? r.*f.wins : second.TotalWin;
    return total;
}
