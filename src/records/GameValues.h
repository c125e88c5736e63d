#pragma once
// The game record: the player's settings, the statistics of every layout, the
// advert and rating counters and the snapshot of an unfinished deal. Stored as
// plain JSON in "/save.json" (see RecordJson). Plain data: the controller owns one
// and every component reads and writes its fields directly.
//
// Sentinels: a best time of 60:00 and a best move count of 500 mean "no win yet".
// The snapshot arrays start empty (no snapshot taken yet); an empty array and an
// absent one are the same thing here, both are written as [].

#include <vector>

struct GameValues {
    int CardFrontValue = 0;
    int CardBackValue = 0;
    int BackgroundValue = 0;
    int themeValue = 0;
    int layout = 0;
    int orientation = 0;
    int Animation = 0;
    int AutomaticHint = 0;
    int LeftHandMode = 0;
    int Music = 0;
    int Sound = 0;
    bool EndAnimation = false;
    int TripeaksScore = 0;
    int totalWin = 0;
    int FlowerTotalWin = 0;
    int PyramidTotalWin = 0;
    int AirPlaneTotalWin = 0;
    int TwinPeaksTotalWin = 0;
    int GridLockTotalWin = 0;
    int loseCount = 0;
    int FlowerLoseCount = 0;
    int PyramidLoseCount = 0;
    int AirplaneLoseCount = 0;
    int TwinPeaksLoseCount = 0;
    int GridLockLoseCount = 0;
    int saveMin = 0;
    int saveSec = 0;
    int BestMin = 60;
    int FlowerBestMin = 60;
    int PyramidBestMin = 60;
    int AirplaneBestMin = 60;
    int TwinPeaksBestMin = 60;
    int GridLockBestMin = 60;
    int BestSec = 0;
    int FlowerBestSec = 0;
    int PyramidBestSec = 0;
    int AirplaneBestSec = 0;
    int TwinPeaksBestSec = 0;
    int GridLockBestSec = 0;
    int BestMoves = 500;
    int FlowerBestMoves = 500;
    int PyramidBestMoves = 500;
    int AirplaneBestMoves = 500;
    int TwinPeaksBestMoves = 500;
    int GridLockBestMoves = 500;
    int Beststrek = 0;
    int BestCardsRemaining = 0;
    int FlowerCardsRemaining = 0;
    int PyramindCardsRemaining = 0;
    int AirplaneCardsRemaining = 0;
    int TwinPeaksCardsRemaining = 0;
    int GridLockCardsRemaining = 0;
    int TripeaksBestScore = 0;
    int FlowerBestScore = 0;
    int PyramidBestScore = 0;
    int AirplaneBestScore = 0;
    int TwinPeaksBestScore = 0;
    int GridLockBestScore = 0;
    int SaveStrek = 0;
    int saveMoves = 0;
    int saveValue = 0;
    int SaveLastCardValue = 0;
    int saveWinCheckCounter = 0;
    int AdCounter = 0;
    bool Rated = false;
    std::vector<int> replaySaveArray;
    std::vector<int> SideCardSaveArray;
    std::vector<int> OpenCardSaveArray;
    std::vector<int> UndoSaveArray;
    std::vector<int> topCardsOpenStatusSaveArray;
    std::vector<int> cardPositionSaveArray;
    std::vector<int> ScoreKeeperArray;
    /// Entry n is n while layout n may be dealt, kLayoutOff once the player switched it off.
    std::vector<int> layoutsArray{0, 1, 2, 3, 4, 5};
    static constexpr int kLayoutOff = 9;

    /// The record a brand-new player starts with: the constructed record with card
    /// animation, sound and the win celebration switched on.
    static GameValues firstRun();

    bool operator==(const GameValues&) const = default;
};
