#pragma once
// The audio output of a window without a sound device (a server, a CI machine, a muted
// session): nothing is heard, and a looping clip counts as playing until stopped so that
// the game's music logic sees what it would with sound. One-off clips end at once.

#include <vector>

#include "platform/AudioOutput.h"

namespace sdl {

class SilentAudioOutput : public engine::AudioOutput {
  public:
    int openSource() override;
    void play(int source, const engine::SoundClipPtr& clip, bool loop) override;
    void playOneShot(int, const engine::SoundClipPtr&) override {}
    void stop(int source) override;
    void pause(int source) override;
    void resume(int source) override;
    void setMute(int, bool) override {}
    void setVolume(int, float) override {}
    bool isPlaying(int source) const override;

  private:
    struct Source {
        bool looping = false;
        bool paused = false;
    };
    Source* find(int source);

    std::vector<Source> sources_;  // id - 1
};

}  // namespace sdl
