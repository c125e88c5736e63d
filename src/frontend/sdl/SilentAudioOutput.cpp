/*
 * Answers audio calls without making sound by keeping two flags per source, which play, stop,
 * pause and resume set and isPlaying reads. Ids are one-based positions in a list that only grows,
 * so zero and unknown ids are ignored.
 */
#include "frontend/sdl/SilentAudioOutput.h"

namespace sdl {

int SilentAudioOutput::openSource() {
    sources_.emplace_back();
    return static_cast<int>(sources_.size());
}

SilentAudioOutput::Source* SilentAudioOutput::find(int source) {
    if (source < 1 || source > static_cast<int>(sources_.size())) return nullptr;
    return &sources_[static_cast<std::size_t>(source - 1)];
}

void SilentAudioOutput::play(int source, const engine::SoundClipPtr& clip, bool loop) {
    // A one-off or null clip leaves the source not playing, and the fresh state also drops an
    // earlier pause.
    if (Source* s = find(source)) *s = Source{loop && clip != nullptr, false};
}

void SilentAudioOutput::stop(int source) {
    if (Source* s = find(source)) *s = Source{};
}

void SilentAudioOutput::pause(int source) {
    if (Source* s = find(source)) s->paused = true;
}

void SilentAudioOutput::resume(int source) {
    if (Source* s = find(source)) s->paused = false;
}

bool SilentAudioOutput::isPlaying(int source) const {
    if (source < 1 || source > static_cast<int>(sources_.size())) return false;
    const Source& s = sources_[static_cast<std::size_t>(source - 1)];
    return s.looping && !s.paused;
}

}  // namespace sdl
