/*
 * Turns remembered triggers into running clips and poses the owner from them. Each update takes at
 * most one trigger from the queue; if it names a known clip, that clip replaces the current one,
 * otherwise the running clip advances as usual. Reaching the end stops the clip first and only
 * then calls its end handlers.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Scheduler.h"

namespace engine {

void Animator::addClip(AnimationClip clip) {
    // The name is copied out first, since the clip itself is moved into the map.
    std::string name = clip.name;
    clips_[name] = std::move(clip);
}

void Animator::addTrigger(const std::string& trigger, const std::string& clipName) {
    triggers_[trigger] = clipName;
}

void Animator::setTrigger(const std::string& trigger) {
    // Setting a trigger that is already waiting changes nothing, like a boolean flag.
    if (std::find(pending_.begin(), pending_.end(), trigger) == pending_.end()) {
        pending_.push_back(trigger);
    }
}

void Animator::resetTrigger(const std::string& trigger) {
    std::erase(pending_, trigger);
}

void Animator::play(const std::string& clipName) {
    if (clip(clipName)) start(clipName);
}

int Animator::onClipEnd(const std::string& clipName, Handler handler) {
    const int id = nextHandlerId_++;
    endHandlers_.push_back({id, {clipName, std::move(handler)}});
    return id;
}

void Animator::removeClipEndHandler(int id) {
    std::erase_if(endHandlers_, [id](const auto& entry) { return entry.first == id; });
}

bool Animator::isPlaying() const {
    return enabled && (running_ || !pending_.empty());
}

const AnimationClip* Animator::clip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

// The clip must exist, as it is used unchecked below; play and update both look it up before
// calling.
void Animator::start(const std::string& clipName) {
    current_ = clipName;
    time_ = 0;
    running_ = true;
    const AnimationClip* c = clip(clipName);
    if (c->apply) c->apply(owner(), 0);
}

void Animator::update(double dt, double pace) {
    if (!enabled || !owner().activeInHierarchy()) return;
    if (!pending_.empty()) {
        const std::string trigger = pending_.front();
        pending_.pop_front();
        auto it = triggers_.find(trigger);
        if (it != triggers_.end() && clip(it->second)) {
            // A new clip starts on its first pose this frame and moves from the next.
            start(it->second);
            return;
        }
    }
    if (!running_) return;
    const AnimationClip* c = clip(current_);
    if (c->loop || pace == 1) {
        time_ += dt;
    } else {
        // Dividing by pace stretches the clip: at pace 0.5 a 2-second clip ends after 1 second. A
        // pace of 0 or less jumps straight to the end.
        time_ = pace > 0 ? time_ + dt / pace : c->length;
    }
    // The remainder keeps the overshoot, so 1.25 in a 1-second loop becomes 0.25. A loop of zero
    // length falls through and ends like a one-shot clip.
    if (c->loop && c->length > 0) {
        time_ = std::fmod(time_, c->length);
        if (c->apply) c->apply(owner(), time_);
        return;
    }
    if (time_ < c->length - Scheduler::kEpsilon) {
        if (c->apply) c->apply(owner(), time_);
        return;
    }
    time_ = c->length;
    running_ = false;
    if (c->apply) c->apply(owner(), time_);
    // Handlers may disable this animator, deactivate its object or start another clip:
    // run them from a copy, after the clip has fully ended.
    const std::string ended = current_;
    // A handler removed by an earlier one in this walk still runs this time.
    const auto handlers = endHandlers_;
    for (const auto& [id, entry] : handlers) {
        if (entry.first == ended && entry.second) entry.second();
    }
}

Animator Animator::cloneWithoutHandlers() const {
    Animator copy;
    copy.clips_ = clips_;
    copy.triggers_ = triggers_;
    copy.enabled = enabled;
    return copy;
}

}  // namespace engine
