/*
 * Plays clips from page buffers that are made on demand and shared by clip name. A request whose
 * clip has a buffer starts at once; otherwise it joins waiting_, and prepare() later synthesizes
 * the clip, stores the buffer and starts the request. New clips therefore stay silent until
 * prepare() runs.
 */
#include "frontend/web/WebAudioOutput.h"

#include <algorithm>
#include <cstdint>

#include "frontend/web/Js.h"
#include "platform/SoundClip.h"

namespace web {

int WebAudioOutput::bufferOf(const engine::SoundClip& clip) const {
    const auto found = buffers_.find(clip.name);
    return found == buffers_.end() ? 0 : found->second;
}

// Drops the source's pending play, so prepare() cannot start it after a stop or a newer play. Its
// waiting one-shots stay queued.
void WebAudioOutput::forget(int source) {
    std::erase_if(waiting_,
                  [source](const Waiting& w) { return w.source == source && !w.oneShot; });
}

void WebAudioOutput::play(int source, const engine::SoundClipPtr& clip, bool loop) {
    if (!clip) return;
    forget(source);
    if (const int buffer = bufferOf(*clip)) {
        tp_audio_play(source, buffer, loop ? 1 : 0);
    } else {
        // The new clip starts only in a later prepare(), so the source's previous sound has to be
        // ended here.
        tp_audio_stop(source);
        waiting_.push_back({source, clip, loop, false});
    }
}

void WebAudioOutput::playOneShot(int source, const engine::SoundClipPtr& clip) {
    if (!clip) return;
    if (const int buffer = bufferOf(*clip)) {
        tp_audio_one_shot(source, buffer);
    } else {
        waiting_.push_back({source, clip, false, true});
    }
}

void WebAudioOutput::stop(int source) {
    forget(source);
    tp_audio_stop(source);
}

void WebAudioOutput::pause(int source) {
    tp_audio_pause(source);
}

void WebAudioOutput::resume(int source) {
    tp_audio_resume(source);
}

void WebAudioOutput::setMute(int source, bool mute) {
    gains_[source].muted = mute;
    applyGain(source);
}

void WebAudioOutput::setVolume(int source, float volume) {
    gains_[source].volume = std::clamp(volume, 0.0f, 1.0f);
    applyGain(source);
}

void WebAudioOutput::applyGain(int source) {
    const Gain& gain = gains_[source];
    // The volume is kept while muted: a source set to 0.4 gets gain 0 when muted and 0.4 again
    // when unmuted.
    tp_audio_gain(source, gain.muted ? 0.0f : gain.volume);
}

bool WebAudioOutput::isPlaying(int source) const {
    const bool waiting = std::any_of(waiting_.begin(), waiting_.end(), [source](const Waiting& w) {
        return w.source == source && !w.oneShot;
    });
    return waiting || tp_audio_playing(source) != 0;
}

void WebAudioOutput::prepare() {
    if (waiting_.empty()) return;
    const int rate = tp_audio_rate();
    std::vector<Waiting> due;
    // This empties waiting_ up front, and a request that gets no buffer is not put back, so it is
    // dropped rather than retried.
    due.swap(waiting_);
    for (const Waiting& w : due) {
        // Looked up again because an earlier request in this batch may have made the buffer; two
        // requests for one new clip then synthesize it once.
        int buffer = bufferOf(*w.clip);
        if (buffer == 0 && rate > 0 && w.clip->synthesize) {
            const std::vector<std::int16_t> samples = w.clip->synthesize(rate);
            buffer = tp_audio_buffer(samples.data(), static_cast<int>(samples.size()), rate);
            if (buffer != 0) buffers_[w.clip->name] = buffer;
        }
        if (buffer == 0) continue;  // no audio on this page: the game plays silently
        if (w.oneShot) {
            tp_audio_one_shot(w.source, buffer);
        } else {
            tp_audio_play(w.source, buffer, w.loop ? 1 : 0);
        }
    }
}

}  // namespace web
