/*
 * Plays clips through SDL_mixer for numbered sources. Callers get an id from openSource; play and
 * playOneShot then ask chunkFor for the clip's converted samples, which are cached by name. A
 * short clip is made on the spot, a long one on a worker that comes back through arrived and
 * starts the sources still waiting for it. Outside construction and destruction, the sources, the
 * chunks and the pool's owner map are touched only under mutex_; helpers such as chunkFor and
 * startChannel expect their caller to hold it.
 */
#include "frontend/sdl/MixerAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frontend/sdl/QuietStandardError.h"

namespace sdl {

namespace {

// One-shot channels shared by all sources: enough for a burst of overlapping notes.
constexpr int kOneShotChannels = 8;
constexpr int kOneShotGroup = 1;

}  // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::open(std::string& whyNot) {
    // Looking for a sound device is noisy where there is none; the reason is kept instead.
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    // Small buffers keep a card's click close to the press.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0 &&
        Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
        whyNot = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The opened device may differ from what was asked, so finish converts to the values read back
    // here.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    return std::unique_ptr<MixerAudioOutput>(new MixerAudioOutput(rate, format, channels));
}

MixerAudioOutput::MixerAudioOutput(int rate, Uint16 format, int channels)
    : rate_(rate), format_(format), channels_(channels) {
    allocateChannels();
}

MixerAudioOutput::~MixerAudioOutput() {
    // Workers end in arrived, which uses the chunks, the sources and the mixer, so they must be
    // done before anything is torn down.
    finishBackgroundWork();
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioOutput::finishBackgroundWork() {
    std::vector<std::thread> workers;
    {
        // Only the list is taken under the lock. Joining with it held would deadlock, because a
        // worker needs the same mutex in arrived before it can end.
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (std::thread& worker : workers) worker.join();
}

std::size_t MixerAudioOutput::synthesisedClips() const {
    std::lock_guard lock(mutex_);
    return chunks_.size();
}

int MixerAudioOutput::openSource() {
    std::lock_guard lock(mutex_);
    Source source;
    // Ids start at 1 and channels at 0: the first source gets id 1 and channel 0.
    source.channel = static_cast<int>(sources_.size());
    sources_.push_back(source);
    allocateChannels();
    return static_cast<int>(sources_.size());
}

void MixerAudioOutput::allocateChannels() {
    // Sources own the lowest channels and the pool sits right above them: two sources hold
    // channels 0 and 1, and the pool is 2 to 9.
    const int owned = static_cast<int>(sources_.size());
    // Halt the pool before it moves up past the new source's channel; its one-shots are
    // short and only end a moment early.
    for (const auto& [channel, owner] : oneShotOwner_) Mix_HaltChannel(channel);
    oneShotOwner_.clear();
    Mix_AllocateChannels(owned + kOneShotChannels);
    Mix_ReserveChannels(owned);
    // Every channel leaves its group first, as one that was in the pool may now belong to a
    // source.
    Mix_GroupChannels(0, owned + kOneShotChannels - 1, -1);
    Mix_GroupChannels(owned, owned + kOneShotChannels - 1, kOneShotGroup);
}

// The pointer leads into a vector that openSource can reallocate, so it is good only while the
// lock is held.
MixerAudioOutput::Source* MixerAudioOutput::find(int source) {
    if (source < 1 || source > static_cast<int>(sources_.size())) return nullptr;
    return &sources_[static_cast<std::size_t>(source - 1)];
}

const MixerAudioOutput::Source* MixerAudioOutput::find(int source) const {
    return const_cast<MixerAudioOutput*>(this)->find(source);
}

Mix_Chunk* MixerAudioOutput::chunkFor(const engine::SoundClipPtr& clip) {
    if (!clip || !clip->synthesize) return nullptr;
    // An entry without a chunk gives nullptr too, so asking again for a clip in the making starts
    // no second thread.
    if (auto it = chunks_.find(clip->name); it != chunks_.end()) return it->second.chunk;
    Chunk& made = chunks_[clip->name];  // also marks a clip in the making or without samples
    if (clip->length >= kBackgroundLength) {
        const int rate = rate_;
        // The worker has its own copies of clip and rate, and the samples are made before arrived
        // takes the mutex, so other calls can go on meanwhile.
        workers_.emplace_back([this, clip, rate] { arrived(clip->name, clip->synthesize(rate)); });
        return nullptr;
    }
    finish(made, clip->synthesize(rate_));
    return made.chunk;
}

void MixerAudioOutput::finish(Chunk& made, const std::vector<std::int16_t>& mono) {
    // Set before anything can fail: a clip that has no samples or cannot be converted counts as
    // finished, and play does not wait for it.
    made.ready = true;
    if (mono.empty()) return;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate_, format_, static_cast<Uint8>(channels_),
                          rate_) < 0) {
        return;
    }
    cvt.len = static_cast<int>(mono.size() * sizeof(std::int16_t));
    // The conversion works in place and needs room for its largest stage. For a 16-bit stereo
    // device at 44100 Hz, one second is 88200 bytes of mono and grows to 176400.
    made.bytes.resize(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(made.bytes.data(), mono.data(), static_cast<std::size_t>(cvt.len));
    cvt.buf = made.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        made.bytes.clear();
        return;
    }
    made.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // Mix_QuickLoad_RAW does not copy, so bytes must not be resized from here on.
    made.chunk = Mix_QuickLoad_RAW(made.bytes.data(), static_cast<Uint32>(made.bytes.size()));
}

void MixerAudioOutput::arrived(const std::string& name, const std::vector<std::int16_t>& mono) {
    std::lock_guard lock(mutex_);
    Chunk& made = chunks_[name];
    finish(made, mono);
    for (Source& source : sources_) {
        if (source.waitingFor != name) continue;
        source.waitingFor.clear();
        if (made.chunk) startChannel(source, made.chunk, source.waitingLoops);
    }
}

void MixerAudioOutput::startChannel(Source& source, Mix_Chunk* chunk, bool loop) {
    applyLevel(source, source.channel);
    Mix_PlayChannel(source.channel, chunk, loop ? -1 : 0);
    // A source paused while its clip was being made starts held, and resume lets it be heard.
    if (source.paused) Mix_Pause(source.channel);
}

void MixerAudioOutput::applyLevel(const Source& source, int channel) const {
    const float level = source.mute ? 0 : std::clamp(source.volume, 0.0f, 1.0f);
    // Volume 0.5 gives 64 of the mixer's 128. Mute gives 0 but leaves the stored volume for when
    // it is lifted.
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

std::vector<int> MixerAudioOutput::oneShotsOf(int source) const {
    std::vector<int> channels;
    for (const auto& [channel, owner] : oneShotOwner_) {
        if (owner == source) channels.push_back(channel);
    }
    return channels;
}

void MixerAudioOutput::play(int source, const engine::SoundClipPtr& clip, bool loop) {
    std::lock_guard lock(mutex_);
    Source* s = find(source);
    if (!s) return;
    Mix_HaltChannel(s->channel);
    s->paused = false;
    s->waitingFor.clear();
    if (Mix_Chunk* chunk = chunkFor(clip)) {
        startChannel(*s, chunk, loop);
    } else if (clip && !chunks_[clip->name].ready) {
        s->waitingFor = clip->name;
        s->waitingLoops = loop;
    }
}

void MixerAudioOutput::playOneShot(int source, const engine::SoundClipPtr& clip) {
    std::lock_guard lock(mutex_);
    Source* s = find(source);
    Mix_Chunk* chunk = s ? chunkFor(clip) : nullptr;
    if (!chunk) return;  // a long clip still in the making is not worth waiting for
    int channel = Mix_GroupAvailable(kOneShotGroup);
    if (channel < 0) channel = Mix_GroupOldest(kOneShotGroup);
    if (channel < 0) return;
    // The level is set before the channel starts, so a muted source never lets a sample out.
    Mix_HaltChannel(channel);
    applyLevel(*s, channel);
    // Taking over a busy channel also moves it to the new source. The entry outlives the sound,
    // until the channel is reused or stopped or the pool is rebuilt.
    oneShotOwner_[channel] = source;
    Mix_PlayChannel(channel, chunk, 0);
}

void MixerAudioOutput::stop(int source) {
    std::lock_guard lock(mutex_);
    Source* s = find(source);
    if (!s) return;
    s->waitingFor.clear();
    s->paused = false;
    Mix_HaltChannel(s->channel);
    // oneShotsOf returns a list of its own, which lets the loop erase from the map.
    for (int channel : oneShotsOf(source)) {
        Mix_HaltChannel(channel);
        oneShotOwner_.erase(channel);
    }
}

void MixerAudioOutput::pause(int source) {
    std::lock_guard lock(mutex_);
    Source* s = find(source);
    if (!s) return;
    s->paused = true;
    Mix_Pause(s->channel);
    for (int channel : oneShotsOf(source)) Mix_Pause(channel);
}

void MixerAudioOutput::resume(int source) {
    std::lock_guard lock(mutex_);
    Source* s = find(source);
    if (!s) return;
    s->paused = false;
    Mix_Resume(s->channel);
    for (int channel : oneShotsOf(source)) Mix_Resume(channel);
}

void MixerAudioOutput::setMute(int source, bool mute) {
    std::lock_guard lock(mutex_);
    Source* s = find(source);
    if (!s) return;
    s->mute = mute;
    applyLevel(*s, s->channel);
    for (int channel : oneShotsOf(source)) applyLevel(*s, channel);
}

void MixerAudioOutput::setVolume(int source, float volume) {
    std::lock_guard lock(mutex_);
    Source* s = find(source);
    if (!s) return;
    s->volume = std::clamp(volume, 0.0f, 1.0f);
    applyLevel(*s, s->channel);
    for (int channel : oneShotsOf(source)) applyLevel(*s, channel);
}

bool MixerAudioOutput::isPlaying(int source) const {
    std::lock_guard lock(mutex_);
    const Source* s = find(source);
    if (!s || s->paused) return false;
    return !s->waitingFor.empty() || Mix_Playing(s->channel) != 0;
}

}  // namespace sdl
