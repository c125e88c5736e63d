/*
 * Forwards playback, mute and volume to the output under this source's id, keeping its own copy of
 * mute and volume because AudioOutput has no getters for them.
 */
#include "platform/AudioSource.h"

#include <algorithm>

namespace engine {

void AudioSource::play() {
    if (!clip) return;
    output_->play(id_, clip, loop);
}

void AudioSource::playOneShot(const SoundClipPtr& oneShot) {
    if (oneShot) output_->playOneShot(id_, oneShot);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    output_->setMute(id_, mute);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    output_->setVolume(id_, volume_);
}

}  // namespace engine
