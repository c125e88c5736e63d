#pragma once
// Sound through the page's Web Audio: a clip is synthesized once, at the audio context's
// rate, into a buffer the page keeps. Synthesis waits for an idle moment after a drawn frame
// (prepare), so a long clip (the music loop) never holds up the frame that asked for it;
// until then the source counts as playing what it was asked to.

#include <map>
#include <string>
#include <vector>

#include "platform/AudioOutput.h"

namespace web {

class WebAudioOutput : public engine::AudioOutput {
  public:
    int openSource() override { return nextSource_++; }
    void play(int source, const engine::SoundClipPtr& clip, bool loop) override;
    void playOneShot(int source, const engine::SoundClipPtr& clip) override;
    void stop(int source) override;
    void pause(int source) override;
    void resume(int source) override;
    void setMute(int source, bool mute) override;
    void setVolume(int source, float volume) override;
    bool isPlaying(int source) const override;

    /// Synthesizes the clips asked for since the last call and starts what waited for them.
    void prepare();

  private:
    struct Waiting {
        int source;
        engine::SoundClipPtr clip;
        bool loop;
        bool oneShot;
    };
    struct Gain {
        float volume = 1;
        bool muted = false;
    };
    /// The page's buffer for `clip`, 0 while it is not made yet.
    int bufferOf(const engine::SoundClip& clip) const;
    void applyGain(int source);
    void forget(int source);

    int nextSource_ = 1;
    std::map<std::string, int> buffers_;  // by clip name
    std::vector<Waiting> waiting_;
    std::map<int, Gain> gains_;
};

}  // namespace web
