#pragma once
// The score of the current deal, kept in the record's `TripeaksScore`. Layout cards
// played in quick succession earn a rising award (100, 150, 200, ...); the award
// falls back to 100 after `scoreInterval` seconds without a play and after every
// penalty. Undone draws, undone plays and clock ticks cost points; never below 0.

#include <vector>

#include "rules/ScoreRules.h"

namespace engine {
class Clock;
}
struct GameValues;
class topHudReferences;

class ScoreManager {
  public:
    GameValues* record = nullptr;              ///< the game record, given by init
    topHudReferences* hudReference = nullptr;  ///< the top bar the score shows in (or none)
    const engine::Clock* clock = nullptr;      ///< the game's clock, given by init
    float scoreCounter = 0;                    ///< game time (s) of the last award
    /// Seconds after the last award at which the award falls back.
    int scoreInterval = ScoreRules::awardWindowSeconds;
    int incrementorXval = 0;           ///< the score after the last change
    int incrementorYval = 0;           ///< award for the next layout card played
    bool isReset = false;              ///< the award has fallen back since the last award
    std::vector<int> scoreKeeperList;  ///< awards of the current deal, oldest first

    /// Start-up: keeps the record its score is in, the top bar (may be null) and the clock;
    /// the award starts at 100 and the idle clock now. All must outlive the component.
    void init(GameValues& gameRecord, topHudReferences* bar, const engine::Clock& gameClock);
    /// A new deal: score 0 (shown), empty trail, award 100.
    void NewGameScore();
    /// A layout card was played: adds the current award to the score and raises it by 50.
    void CardClickedIncrementScore();
    /// Penalty. false: 10 points (clock tick, undone draw). true: takes back the newest
    /// award plus 20 (undone play); nothing when no award is recorded.
    void undoDecrementor(bool isTopCard);
    /// Sets the award back to 100.
    void ResetIncrementorValues();
    /// Per-frame check: the award falls back to 100 once `scoreInterval` has passed.
    void Update();

  private:
    /// Applies one of the score's rules to the record's score, the award and the trail.
    void change(void (*rule)(ScoreRules::Run));
    void showScore();
};
