#pragma once
// What the controller, and the screens through it, ask of the play aids, which sit above
// them: undo and hints, the score, the clock, the idle hint, the sounds and the card
// effects. The scene implements it by handing each request to its component (undoScript,
// hintScript, ScoreManager, timerScript, AutoHintScript, AudioManager, CardEffectsManager),
// so neither the controller nor the screens include them.

#include <string>
#include <vector>

#include "rules/SoundEffect.h"

class PlayAids {
  public:
    virtual ~PlayAids() = default;

    // ---- the bottom bar's buttons --------------------------------------------------
    virtual void hintButtonFunction() = 0;
    virtual void undoButtonFunction() = 0;

    // ---- score -----------------------------------------------------------------
    /// Start-up: the score component takes the record, the top bar and the clock, and its
    /// first award.
    virtual void initScore() = 0;
    /// A new deal: the score trail and the award run start again.
    virtual void NewGameScore() = 0;
    /// A layout card was played: its award is added.
    virtual void CardClickedIncrementScore() = 0;
    /// The awards of the layout cards on the open pile, oldest first (saved and resumed).
    virtual std::vector<int>& scoreKeeperList() = 0;

    // ---- clock -------------------------------------------------------------------
    /// A move was made: the clock starts unless it has run in this deal already.
    virtual void startClockOnMove() = 0;
    /// The deal has ended: the clock stops where it is.
    virtual void stopTimer() = 0;
    /// An ended deal taken back up: a clock that had run goes on from where it stopped.
    virtual void resumeClock() = 0;
    /// A new deal: the clock stands at 0:00, not running.
    virtual void resetTimer() = 0;
    /// The clock's minutes and seconds.
    virtual int clockMinutes() const = 0;
    virtual int clockSeconds() const = 0;
    /// A resumed deal: the clock shows `min`:`sec` and does not run until the next move.
    virtual void showClock(int min, int sec) = 0;
    /// The clock as the win panel shows it ("m:ss").
    virtual std::string getTime() const = 0;
    /// Whether the clock beats the best `bestMin`:`bestSec` (0:00 means none yet).
    virtual bool checkBestTime(int bestMin, int bestSec) const = 0;

    // ---- idle hint ---------------------------------------------------------------
    /// Any card click: the idle time counts from now.
    virtual void ResetAutomaticHint() = 0;
    /// A deal is handed to the player: the idle hint starts counting.
    virtual void initIdleHint() = 0;
    /// The record's switch: the idle hint runs or not.
    virtual void enableIdleHint(bool on) = 0;

    // ---- sound -------------------------------------------------------------------
    virtual void playEffect(SoundEffect effect) = 0;
    /// Notes of the rising note sequence.
    virtual int noteCount() const = 0;
    virtual void playNote(int index) = 0;
    /// The background music starts.
    virtual void playBGM() = 0;
    /// The background music stops.
    virtual void StopBGM() = 0;
    /// While the cards are dealt: the effects are muted (true) or back (false).
    virtual void muteEffects(bool mute) = 0;
    /// The second effect channel stops (some layouts deal in silence).
    virtual void stopSecondEffectChannel() = 0;

    // ---- card effects ------------------------------------------------------------
    /// Start-up: the effect pools are made.
    virtual void initCardEffects() = 0;
    /// A played card has landed: the effect for its value plays on the open pile.
    virtual void ProcessCardValueAndAnimate(int cardValue) = 0;
};
