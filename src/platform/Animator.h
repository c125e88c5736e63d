#pragma once
// Plays clips on its object. Named triggers start clips; a non-looping clip that reaches
// its end holds its last pose and fires the handlers registered for that clip's end.
//
// As in an editor engine's animator: a trigger set while the animator is disabled (or its
// object inactive) is remembered and consumed once it runs again; clips do not advance while
// disabled. Triggers are consumed one per frame, oldest first; one naming no clip is dropped.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/Part.h"

namespace engine {

class Animator : public Part {
  public:
    using Handler = std::function<void()>;

    /// Adds (or replaces, by name) a clip.
    void addClip(AnimationClip clip);
    /// Makes `trigger` start the clip named `clipName`.
    void addTrigger(const std::string& trigger, const std::string& clipName);
    /// Remembers a trigger; the next update while enabled starts its clip.
    void setTrigger(const std::string& trigger);
    /// Forgets a remembered trigger that has not been consumed yet.
    void resetTrigger(const std::string& trigger);
    /// Starts a clip by name at once from time 0 (no-op when unknown).
    void play(const std::string& clipName);

    /// Runs `handler` each time the clip named `clipName` reaches its end (non-looping clips).
    /// Returns an id for removeClipEndHandler.
    int onClipEnd(const std::string& clipName, Handler handler);
    void removeClipEndHandler(int id);

    bool enabled = true;

    /// True while a clip is running (or a trigger waits to start one) on an enabled animator.
    bool isPlaying() const;
    /// The clip now playing or holding its end pose; empty when none.
    const std::string& currentClip() const { return current_; }

    /// Advances by dt seconds of game time (the engine calls this once a frame). A clip
    /// that ends takes `pace` times its length (0: it ends on this update); looping clips
    /// keep their own time.
    void update(double dt, double pace = 1);

    /// A copy for a cloned object: clips and triggers, no end handlers and no playing state.
    Animator cloneWithoutHandlers() const;

  private:
    void start(const std::string& clipName);
    const AnimationClip* clip(const std::string& name) const;

    std::map<std::string, AnimationClip> clips_;
    std::map<std::string, std::string> triggers_;
    std::deque<std::string> pending_;
    std::vector<std::pair<int, std::pair<std::string, Handler>>> endHandlers_;
    int nextHandlerId_ = 1;
    std::string current_;
    double time_ = 0;
    bool running_ = false;
};

}  // namespace engine
