#pragma once
// The window's sound: every source is one SDL_mixer channel; one-shots play on a shared
// pool of further channels and follow their source's mute, volume, pause and stop. A clip's
// samples are synthesised once, at the device's rate, the first time it is played. Long
// clips (the music) are synthesised on a worker thread so that the frame that asks for them
// is not held up: their source counts as playing at once and is heard when they are ready.

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/AudioOutput.h"

namespace sdl {

class MixerAudioOutput : public engine::AudioOutput {
  public:
    /// Clips at least this long (seconds) are synthesised on a worker thread.
    static constexpr double kBackgroundLength = 3;

    /// Opens the default audio device (44100 Hz stereo, else 22050 Hz mono); nullptr when
    /// no device can be opened, with the reason in `whyNot`.
    static std::unique_ptr<MixerAudioOutput> open(std::string& whyNot);
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    int openSource() override;
    void play(int source, const engine::SoundClipPtr& clip, bool loop) override;
    void playOneShot(int source, const engine::SoundClipPtr& clip) override;
    void stop(int source) override;
    void pause(int source) override;
    void resume(int source) override;
    void setMute(int source, bool mute) override;
    void setVolume(int source, float volume) override;
    bool isPlaying(int source) const override;

    /// Clips synthesised or being synthesised so far (each once, however often it plays).
    std::size_t synthesisedClips() const;
    /// Waits until no clip is being synthesised in the background (for tests).
    void finishBackgroundWork();

  private:
    MixerAudioOutput(int rate, Uint16 format, int channels);

    struct Source {
        int channel = -1;
        bool mute = false;
        float volume = 1;
        bool paused = false;
        std::string waitingFor;  // a clip still being made, to start when it is ready
        bool waitingLoops = false;
    };
    struct Chunk {
        std::vector<Uint8> bytes;  // the chunk points into these; freed after the chunk
        Mix_Chunk* chunk = nullptr;
        bool ready = false;
    };

    Source* find(int source);
    const Source* find(int source) const;
    /// The clip's chunk when it is ready; makes it now (short clips) or starts making it in
    /// the background (long ones). nullptr when not ready or without samples.
    Mix_Chunk* chunkFor(const engine::SoundClipPtr& clip);
    /// Turns mono samples into a chunk in the device's format (under the lock).
    void finish(Chunk& chunk, const std::vector<std::int16_t>& mono);
    /// A background synthesis ended: keeps the chunk and starts the sources waiting for it.
    void arrived(const std::string& name, const std::vector<std::int16_t>& mono);
    void startChannel(Source& source, Mix_Chunk* chunk, bool loop);
    std::vector<int> oneShotsOf(int source) const;
    void applyLevel(const Source& source, int channel) const;
    void allocateChannels();

    int rate_;
    Uint16 format_;
    int channels_;
    // Guards everything below: worker threads hand their samples over under it.
    mutable std::mutex mutex_;
    std::vector<Source> sources_;          // id - 1
    std::map<int, int> oneShotOwner_;      // pool channel -> source id
    std::map<std::string, Chunk> chunks_;  // by clip name
    std::vector<std::thread> workers_;
};

}  // namespace sdl
