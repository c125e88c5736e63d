#pragma once
// The window's sound: every source is one SDL_mixer channel; one-shots play on a shared
// pool of further channels and follow their source's mute, volume, pause and stop. A clip's
// samples are synthesised once, at the device's rate, the first time it is played.

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioOutput.h"

namespace sdl {

class MixerAudioOutput : public engine::AudioOutput {
  public:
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

    /// Clips synthesised so far (each once, however often it plays).
    std::size_t synthesisedClips() const { return chunks_.size(); }
    /// The device's sample rate in Hz.
    int sampleRate() const { return rate_; }

  private:
    MixerAudioOutput(int rate, Uint16 format, int channels);

    struct Source {
        int channel = -1;
        bool mute = false;
        float volume = 1;
    };
    struct Chunk {
        std::vector<Uint8> bytes;  // the chunk points into these; freed after the chunk
        Mix_Chunk* chunk = nullptr;
    };

    /// The source's state, or nullptr for an id never opened.
    Source* find(int source);
    const Source* find(int source) const;
    /// The clip's chunk, made on first use; nullptr for a clip without samples.
    Mix_Chunk* chunkFor(const engine::SoundClipPtr& clip);
    /// Channels playing one-shots of `source`.
    std::vector<int> oneShotsOf(int source) const;
    /// Applies the source's mute and volume to one channel.
    void applyLevel(const Source& source, int channel) const;
    /// Lays the channels out again after a source was opened.
    void allocateChannels();

    int rate_;
    Uint16 format_;
    int channels_;
    std::vector<Source> sources_;          // id - 1
    std::map<int, int> oneShotOwner_;      // pool channel -> source id
    std::map<std::string, Chunk> chunks_;  // by clip name
};

}  // namespace sdl
