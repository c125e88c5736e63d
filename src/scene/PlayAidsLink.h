#pragma once
// The scene's side of the controller's PlayAids: each request goes to the component the
// controller's field names (HintScriptReference, undoManager, scoreManagerScript,
// timerScriptReference, AutoHintScriptRef, AudioManagerScript, CardEffectManagerScript),
// which the scene has wired.

#include "controller/PlayAids.h"

class gameManagerScript;

namespace scene {

class PlayAidsLink : public PlayAids {
  public:
    /// `controller` must outlive the link.
    explicit PlayAidsLink(gameManagerScript& controller) : gm_(controller) {}

    void hintButtonFunction() override;
    void undoButtonFunction() override;

    void initScore() override;
    void NewGameScore() override;
    void CardClickedIncrementScore() override;
    std::vector<int>& scoreKeeperList() override;

    void startClockOnMove() override;
    void stopTimer() override;
    void resumeClock() override;
    void resetTimer() override;
    int clockMinutes() const override;
    int clockSeconds() const override;
    void showClock(int min, int sec) override;
    std::string getTime() const override;
    bool checkBestTime(int bestMin, int bestSec) const override;

    void ResetAutomaticHint() override;
    void initIdleHint() override;
    void enableIdleHint(bool on) override;

    void playEffect(SoundEffect effect) override;
    int noteCount() const override;
    void playNote(int index) override;
    void playBGM() override;
    void StopBGM() override;
    void muteEffects(bool mute) override;
    void stopSecondEffectChannel() override;

    void initCardEffects() override;
    void ProcessCardValueAndAnimate(int cardValue) override;

  private:
    gameManagerScript& gm_;
};

}  // namespace scene
