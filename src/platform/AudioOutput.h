#pragma once
// Where sound goes: numbered sources, each playing one clip at a time (plus one-shots
// mixed over it). The window implements it with a real device; headless runs record.

#include "platform/SoundClip.h"

namespace engine {

class Clock;

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    /// The engine hands over its game clock when it is made (for outputs that simulate
    /// playing time); the clock outlives every later call.
    virtual void useClock(const Clock&) {}
    /// A new source id, distinct from every earlier one.
    virtual int openSource() = 0;
    /// Starts `clip` on the source from its beginning (replacing what it played).
    virtual void play(int source, const SoundClipPtr& clip, bool loop) = 0;
    /// Plays `clip` once over whatever the source plays; does not change isPlaying.
    virtual void playOneShot(int source, const SoundClipPtr& clip) = 0;
    virtual void stop(int source) = 0;
    virtual void pause(int source) = 0;
    virtual void resume(int source) = 0;
    /// A muted source keeps playing silently.
    virtual void setMute(int source, bool mute) = 0;
    /// Volume in [0, 1].
    virtual void setVolume(int source, float volume) = 0;
    /// True while the source's clip plays (a paused or ended clip does not).
    virtual bool isPlaying(int source) const = 0;
};

}  // namespace engine
