/*
 * Keeps a state per source and a log of events, and plays no sound. The play, stop, pause, mute
 * and volume calls update the source's state and append an event; whether a clip is still playing
 * is worked out from the clock only when isPlaying() asks.
 */
#include "platform/RecordingAudioOutput.h"

#include <algorithm>

namespace engine {

void RecordingAudioOutput::record(int source, std::string clip, std::string action) {
    // Trims in batches: at 2000 events the oldest 1000 go, so 1001 remain after the push and most
    // calls move nothing.
    if (events_.size() >= 2 * kKeptEvents) {
        events_.erase(events_.begin(), events_.begin() + kKeptEvents);
        dropped_ += kKeptEvents;
    }
    events_.push_back({source, std::move(clip), std::move(action)});
}

void RecordingAudioOutput::play(int source, const SoundClipPtr& clip, bool loop) {
    if (!clip) return;
    // The first use of a source creates its state. Mute and volume are not reset, so they carry
    // over to the next clip.
    State& s = sources_[source];
    s.clip = clip->name;
    s.length = clip->length;
    s.startedAt = now();
    s.loop = loop;
    s.playing = true;
    s.paused = false;
    record(source, clip->name, loop ? "loop" : "play");
}

// Only logged: the source's state is untouched, so isPlaying() does not report one-shots.
void RecordingAudioOutput::playOneShot(int source, const SoundClipPtr& clip) {
    if (clip) record(source, clip->name, "oneShot");
}

void RecordingAudioOutput::stop(int source) {
    State& s = sources_[source];
    s.playing = false;
    s.paused = false;
    record(source, s.clip, "stop");
}

void RecordingAudioOutput::pause(int source) {
    State& s = sources_[source];
    // A clip that has already run out is not marked paused, though the request is still logged.
    if (s.playing && !s.paused && isPlaying(source)) {
        s.paused = true;
        s.pausedAt = now();
    }
    record(source, s.clip, "pause");
}

void RecordingAudioOutput::resume(int source) {
    State& s = sources_[source];
    if (s.paused) {
        s.paused = false;
        // Started at 0, paused at 1 and resumed at 5, a clip of length 3 now counts from 4 and
        // ends at 7.
        s.startedAt += now() - s.pausedAt;  // paused time does not count
    }
    record(source, s.clip, "resume");
}

void RecordingAudioOutput::setMute(int source, bool mute) {
    State& s = sources_[source];
    s.mute = mute;
    record(source, s.clip, mute ? "mute" : "unmute");
}

void RecordingAudioOutput::setVolume(int source, float volume) {
    State& s = sources_[source];
    s.volume = std::clamp(volume, 0.0f, 1.0f);
    record(source, s.clip, "volume");
}

bool RecordingAudioOutput::isPlaying(int source) const {
    auto it = sources_.find(source);
    if (it == sources_.end()) return false;
    const State& s = it->second;
    if (!s.playing || s.paused) return false;
    return s.loop || now() < s.startedAt + s.length - Clock::kEpsilon;
}

bool RecordingAudioOutput::muted(int source) const {
    auto it = sources_.find(source);
    return it != sources_.end() && it->second.mute;
}

float RecordingAudioOutput::volume(int source) const {
    auto it = sources_.find(source);
    return it == sources_.end() ? 1.0f : it->second.volume;
}

}  // namespace engine
