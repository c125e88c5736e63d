/*
 * Routes each sound request to one of three sources and starts it there. Notes and the card, undo
 * and error sounds go to whichever effect channel freeChannel picks, while the flip, win and
 * shuffle sounds each have a fixed channel. Every source may be null, and a request to a missing
 * one does nothing.
 */
#include "aids/AudioManager.h"

#include "platform/AudioSource.h"

namespace {

void playOn(engine::AudioSource* source, const engine::SoundClipPtr& clip) {
    if (!source) return;
    source->clip = clip;
    source->play();
}

}  // namespace

void AudioManager::playBGM() {
    playOn(BgmSource, gameBGM);
}

void AudioManager::StopBGM() {
    if (BgmSource) BgmSource->stop();
}

void AudioManager::MuteSoundEffect(bool val) {
    if (EffectSource) EffectSource->setMute(val);
    if (EffectSource2) EffectSource2->setMute(val);
}

void AudioManager::PlayNotes(const engine::SoundClipPtr& clip) {
    playOn(freeChannel(), clip);
}

void AudioManager::playEffect(SoundEffect effect) {
    switch (effect) {
        case SoundEffect::cardSound:
            playOn(freeChannel(), CardSound);
            break;
        case SoundEffect::undoSound:
            playOn(freeChannel(), CardUndoSound);
            break;
        case SoundEffect::cardError:
            playOn(freeChannel(), CardErrorSound);
            break;
        case SoundEffect::cardFlip:
            // The flip goes straight to the second channel, so it does not cut off a sound on the
            // first.
            playOn(EffectSource2, CardFlipSound);
            break;
        // These two matter more than whatever clicks are still sounding, so they
        // always take the first channel and cut it off.
        case SoundEffect::WinPanelAnimation:
            playOn(EffectSource, WinAnimationSound);
            break;
        case SoundEffect::cardShuffle:
            playOn(EffectSource, CardShuffle);
            break;
    }
}

void AudioManager::stopEffect() {
    if (EffectSource) EffectSource->stop();
}

void AudioManager::pauseBGM(bool pauseValue) {
    if (!BgmSource) return;
    if (pauseValue) {
        BgmSource->pause();
    } else {
        BgmSource->unPause();
    }
}

// Only the first channel is tested, so with both busy the second is returned and playOn replaces
// its clip.
engine::AudioSource* AudioManager::freeChannel() const {
    if (EffectSource && EffectSource->isPlaying()) return EffectSource2;
    return EffectSource;
}
