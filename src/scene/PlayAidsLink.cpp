/*
 * Passes each play-aid request on to the component that the controller's field points at. The
 * field is read at the moment of the call and nothing is cached, so a component replaced in the
 * controller is used from the next request on. The fields must be wired before the first request;
 * the second effect channel alone may be absent.
 */
#include "scene/PlayAidsLink.h"

#include "aids/AudioManager.h"
#include "aids/AutoHintScript.h"
#include "aids/CardEffectsManager.h"
#include "aids/ScoreManager.h"
#include "aids/hintScript.h"
#include "aids/timerScript.h"
#include "aids/undoScript.h"
#include "controller/gameManagerScript.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "records/GameValues.h"

namespace scene {

void PlayAidsLink::hintButtonFunction() {
    gm_.HintScriptReference->hintButtonFunction();
}

void PlayAidsLink::undoButtonFunction() {
    gm_.undoManager->undoButtonFunction();
}

void PlayAidsLink::initScore() {
    gm_.scoreManagerScript->init(gm_.gameTempValueSave, gm_.topHudReferencesScript,
                                 gm_.host().clock);
}

void PlayAidsLink::NewGameScore() {
    gm_.scoreManagerScript->NewGameScore();
}

void PlayAidsLink::CardClickedIncrementScore() {
    gm_.scoreManagerScript->CardClickedIncrementScore();
}

// Hands out the score manager's own list, not a copy: what the caller changes here changes the
// score's record, and the reference is good only while that manager lives.
std::vector<int>& PlayAidsLink::scoreKeeperList() {
    return gm_.scoreManagerScript->scoreKeeperList;
}

void PlayAidsLink::startClockOnMove() {
    timerScript& clock = *gm_.timerScriptReference;
    // A running clock is left alone, so this can be called on every move without starting it
    // twice.
    if (!clock.isTimerRunning) clock.StartTimer();
}

void PlayAidsLink::resumeClock() {
    gm_.timerScriptReference->resumeTimer();
}

void PlayAidsLink::stopTimer() {
    gm_.timerScriptReference->stopTimer();
}

void PlayAidsLink::resetTimer() {
    gm_.timerScriptReference->resetTimer(gm_.topHudReferencesScript);
}

int PlayAidsLink::clockMinutes() const {
    return gm_.timerScriptReference->Min;
}

int PlayAidsLink::clockSeconds() const {
    return gm_.timerScriptReference->Sec;
}

void PlayAidsLink::showClock(int min, int sec) {
    timerScript& clock = *gm_.timerScriptReference;
    // Both fields are set before DisplayTimer, which takes no arguments. For showClock(3, 7) they
    // become Min 3 and Sec 7, the same fields clockMinutes and clockSeconds read.
    clock.Min = min;
    clock.Sec = sec;
    clock.DisplayTimer();
}

std::string PlayAidsLink::getTime() const {
    return gm_.timerScriptReference->getTime();
}

bool PlayAidsLink::checkBestTime(int bestMin, int bestSec) const {
    return gm_.timerScriptReference->checkBestTime(bestMin, bestSec);
}

void PlayAidsLink::ResetAutomaticHint() {
    gm_.AutoHintScriptRef->ResetAutomaticHint();
}

void PlayAidsLink::initIdleHint() {
    gm_.AutoHintScriptRef->Init();
}

void PlayAidsLink::enableIdleHint(bool on) {
    // Flips the flag only; initIdleHint does the set-up separately.
    gm_.AutoHintScriptRef->enabled = on;
}

void PlayAidsLink::playEffect(SoundEffect effect) {
    gm_.AudioManagerScript->playEffect(effect);
}

int PlayAidsLink::noteCount() const {
    // The size is unsigned while the interface counts in int. Valid indices for playNote run from
    // 0 to this count less one.
    return static_cast<int>(gm_.AudioManagerScript->mnotes.size());
}

void PlayAidsLink::playNote(int index) {
    AudioManager& audio = *gm_.AudioManagerScript;
    // at() checks the index and throws when it is out of range, so nothing is played for a bad
    // one.
    audio.PlayNotes(audio.mnotes.at(index));
}

void PlayAidsLink::playBGM() {
    gm_.AudioManagerScript->playBGM();
}

void PlayAidsLink::StopBGM() {
    gm_.AudioManagerScript->StopBGM();
}

void PlayAidsLink::muteEffects(bool mute) {
    gm_.AudioManagerScript->MuteSoundEffect(mute);
}

void PlayAidsLink::stopSecondEffectChannel() {
    // Without a second channel there is nothing to stop, and the call does nothing.
    if (engine::AudioSource* channel = gm_.AudioManagerScript->EffectSource2) channel->stop();
}

void PlayAidsLink::initCardEffects() {
    gm_.CardEffectManagerScript->Init(gm_.host().scene, gm_.gameTempValueSave,
                                      gm_.GameCardPosition);
}

void PlayAidsLink::ProcessCardValueAndAnimate(int cardValue) {
    gm_.CardEffectManagerScript->ProcessCardValueAndAnimate(cardValue);
}

}  // namespace scene
