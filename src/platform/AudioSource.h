#pragma once
// What a component holds to make sound: one source of the audio output with its clip,
// loop, mute and volume settings.

#include "platform/AudioOutput.h"
#include "platform/SoundClip.h"

namespace engine {

class AudioSource {
  public:
    /// Opens a new source on `output` (which must outlive this).
    explicit AudioSource(AudioOutput& output) : output_(&output), id_(output.openSource()) {}

    SoundClipPtr clip;
    bool loop = false;

    /// Plays `clip` from the start; nothing happens without a clip.
    void play();
    void stop() { output_->stop(id_); }
    void pause() { output_->pause(id_); }
    void unPause() { output_->resume(id_); }
    /// Plays `oneShot` once over the current clip.
    void playOneShot(const SoundClipPtr& oneShot);
    bool isPlaying() const { return output_->isPlaying(id_); }
    bool mute() const { return mute_; }
    void setMute(bool mute);
    float volume() const { return volume_; }
    /// Clamped to [0, 1].
    void setVolume(float volume);
    int id() const { return id_; }

  private:
    AudioOutput* output_;
    int id_;
    bool mute_ = false;
    float volume_ = 1;
};

}  // namespace engine
