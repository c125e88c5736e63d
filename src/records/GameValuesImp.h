#pragma once
// The second record: the won deals of the "Tripeaks" layout (they feed the
// leaderboard) and one counter the game keeps but does not use. Stored encrypted
// in "/save1.json". A first-run record is simply a constructed one.

struct GameValuesImp {
    int TotalWin = 0;
    int TripeakChips = 0;

    bool operator==(const GameValuesImp&) const = default;
};
