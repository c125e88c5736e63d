#pragma once
// The single owner of the game's sound: the music on one source and the short
// effects on two effect channels. Callers check the record's `Sound` and `Music`
// before asking; this component never reads the record.

#include <vector>

#include "platform/SoundClip.h"
#include "rules/SoundEffect.h"

namespace engine {
class AudioSource;
}

class AudioManager {
  public:
    engine::SoundClipPtr CardShuffle;
    engine::SoundClipPtr CardSound;
    engine::SoundClipPtr CardUndoSound;
    engine::SoundClipPtr CardFlipSound;
    engine::SoundClipPtr CardErrorSound;
    engine::SoundClipPtr WinAnimationSound;
    engine::SoundClipPtr gameBGM;
    engine::AudioSource* BgmSource = nullptr;      ///< music
    engine::AudioSource* EffectSource = nullptr;   ///< first effect channel
    engine::AudioSource* EffectSource2 = nullptr;  ///< second effect channel
    std::vector<engine::SoundClipPtr> mnotes;      ///< rising notes, lowest first

    /// Plays `gameBGM` on the music source.
    void playBGM();
    /// Stops the music.
    void StopBGM();
    /// Mutes (true) or unmutes (false) both effect channels.
    void MuteSoundEffect(bool val);
    /// Plays a note on the first channel, or the second when the first is busy.
    void PlayNotes(const engine::SoundClipPtr& clip);
    /// Plays one effect on its channel; an unknown value plays nothing.
    void playEffect(SoundEffect effect);
    /// Stops the first effect channel.
    void stopEffect();
    /// Pauses (true) or resumes (false) the music.
    void pauseBGM(bool pauseValue);

  private:
    /// The first channel when it is free, else the second.
    engine::AudioSource* freeChannel() const;
};
