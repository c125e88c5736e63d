#pragma once
// An audio output that plays nothing and records what was asked, for headless runs and
// tests. A clip counts as playing until its length has passed in game time (looping clips
// until stopped; paused time does not count). Game time comes from the engine's clock
// (handed over by the engine); before that it stands still at 0. Only the newest events
// are kept (at least kKeptEvents), so that a long headless run does not grow without end.

#include <map>
#include <string>
#include <vector>

#include "platform/AudioOutput.h"
#include "platform/Clock.h"

namespace engine {

class RecordingAudioOutput : public AudioOutput {
  public:
    struct Event {
        int source;
        std::string clip;    ///< the clip's name; empty for actions without a clip
        std::string action;  ///< "play", "loop", "oneShot", "stop", "pause", "resume", "mute",
                             ///< "unmute", "volume"
        bool operator==(const Event&) const = default;
    };

    /// The fewest recent events kept; older ones are dropped in batches of as many.
    static constexpr std::size_t kKeptEvents = 1000;

    void useClock(const Clock& clock) override { clock_ = &clock; }

    int openSource() override { return nextSource_++; }
    void play(int source, const SoundClipPtr& clip, bool loop) override;
    void playOneShot(int source, const SoundClipPtr& clip) override;
    void stop(int source) override;
    void pause(int source) override;
    void resume(int source) override;
    void setMute(int source, bool mute) override;
    void setVolume(int source, float volume) override;
    bool isPlaying(int source) const override;

    /// The newest events asked (at least kKeptEvents of them, when there were as many),
    /// oldest first.
    const std::vector<Event>& events() const { return events_; }
    /// Every event asked so far, kept or dropped.
    std::size_t eventCount() const { return dropped_ + events_.size(); }
    bool muted(int source) const;
    float volume(int source) const;

  private:
    struct State {
        std::string clip;
        double length = 0;
        double startedAt = 0;
        double pausedAt = 0;
        bool loop = false;
        bool playing = false;
        bool paused = false;
        bool mute = false;
        float volume = 1;
    };
    double now() const { return clock_ ? clock_->time() : 0; }
    void record(int source, std::string clip, std::string action);

    const Clock* clock_ = nullptr;
    std::map<int, State> sources_;
    std::vector<Event> events_;
    std::size_t dropped_ = 0;
    int nextSource_ = 1;
};

}  // namespace engine
