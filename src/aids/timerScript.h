#pragma once
// The game clock: minutes and seconds since the deal's first play or draw, shown as
// "m:ss" in the top bar, stopping at 60:00. Every tenth second costs 10 points.

#include <string>

namespace engine {
class Scheduler;
class SceneObject;
}  // namespace engine
class ScoreManager;
class topHudReferences;

class timerScript {
  public:
    int Min = 0;                                ///< clock minutes, 0 to 60
    int Sec = 0;                                ///< clock seconds, 0 to 59
    topHudReferences* hudReferences = nullptr;  ///< the top bar the clock writes to
    /// Where the ticks are scheduled and the object they run on (wired at start-up; none:
    /// the clock only moves when ticked by hand).
    engine::Scheduler* scheduler = nullptr;
    engine::SceneObject* owner = nullptr;
    ScoreManager* scoreManager = nullptr;  ///< charged for every tenth second (or none)
    bool isTimerRunning = false;           ///< started in this deal (a stopped clock stays true)

    /// Starts ticking: once at once, then every second of game time.
    void StartTimer();
    /// Cancels the ticking; `isTimerRunning` is left as it is.
    void stopTimer();
    /// Ticks again every second from now, when the clock has run in this deal (a stopped
    /// deal taken back up); a clock that never started stays at rest.
    void resumeTimer();
    /// A new deal: stops, clears to 0:00 (shown on `hudReference`, which it keeps).
    void resetTimer(topHudReferences* hudReference);
    /// Shows the restored `Min`:`Sec` on the top bar (resume).
    void DisplayTimer();
    /// The clock as text, e.g. "3:07".
    std::string getTime() const;
    /// Whether the clock beats the stored best (a best of 0:00 is always beaten).
    bool checkBestTime(int bestMin, int bestSec) const;
    /// One tick of the clock: a second more, a penalty every tenth second, stop at 60:00.
    void timer();

  private:
    void show();
};
