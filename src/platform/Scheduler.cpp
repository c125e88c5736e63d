#include "platform/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Guarded.h"
#include "platform/SceneObject.h"

namespace engine {

Scheduler::~Scheduler() {
    for (auto& [id, entry] : entries_) {
        if (entry.routine) entry.routine.destroy();
    }
}

RoutineHandle Scheduler::start(SceneObject* owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    if (owner && owner->isDestroyed()) {
        log_.error("A routine was started on the destroyed object " + owner->name + "; ignored");
        handle.destroy();
        return {};
    }
    const std::uint64_t id = nextId_++;
    handle.promise().scheduler = this;
    handle.promise().id = id;
    Entry& entry = entries_[id];
    entry.owner = owner;
    entry.routine = handle;
    resume(id, entry);
    if (iterating_ == 0) sweep();
    return RoutineHandle(this, id);
}

void Scheduler::resume(std::uint64_t id, Entry& entry) {
    ++entry.resuming;
    entry.routine.resume();
    --entry.resuming;
    auto& promise = entry.routine.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            log_.error("Error: routine " + std::to_string(id) + ": " + e.what());
        } catch (...) {
            log_.error("Error: routine " + std::to_string(id) + ": unknown exception");
        }
    }
    if (entry.dead || entry.routine.done()) kill(entry);
}

void Scheduler::kill(Entry& entry) {
    entry.dead = true;
    if (entry.resuming > 0) return;  // its code is on the stack; the caller finishes it
    if (entry.routine) {
        entry.routine.destroy();
        entry.routine = {};
    }
    entry.fn = nullptr;
}

void Scheduler::stop(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.dead || !it->second.routine) return;
    kill(it->second);
}

bool Scheduler::running(std::uint64_t id) const {
    auto it = entries_.find(id);
    return it != entries_.end() && !it->second.dead && it->second.routine;
}

void Scheduler::wake(std::uint64_t id, std::uint64_t tween) {
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.dead || !it->second.routine) return;
    Entry& entry = it->second;
    auto& promise = entry.routine.promise();
    if (promise.awaitedTween != tween) return;
    promise.awaitedTween = 0;
    // Called from the tweens' update, once per landing card: a routine that ends here is
    // left to the next update's sweep rather than walking every routine now.
    resume(id, entry);
}

void Scheduler::invoke(SceneObject* owner, std::string name, double delay,
                       std::function<void()> fn) {
    schedule(owner, std::move(name), delay, -1, std::move(fn));
}

void Scheduler::invokeRepeating(SceneObject* owner, std::string name, double delay, double interval,
                                std::function<void()> fn) {
    // Zero, negative or NaN intervals come round every frame (at most once a frame).
    schedule(owner, std::move(name), delay, interval > 0 ? interval : 0, std::move(fn));
}

void Scheduler::schedule(SceneObject* owner, std::string name, double delay, double interval,
                         std::function<void()> fn) {
    if (owner && owner->isDestroyed()) return;
    Entry& entry = entries_[nextId_++];
    entry.owner = owner;
    entry.name = std::move(name);
    entry.due = now() + (delay > 0 ? delay : 0);  // also catches NaN
    entry.sleptAt = frame();
    entry.interval = interval;
    entry.fn = std::move(fn);
}

void Scheduler::cancelInvoke(SceneObject* owner, const std::string& name) {
    for (auto& [id, entry] : entries_) {
        if (!entry.routine && !entry.dead && entry.owner == owner && entry.name == name) {
            kill(entry);
        }
    }
}

bool Scheduler::isInvoking(SceneObject* owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& item) {
        const Entry& e = item.second;
        return !e.routine && !e.dead && e.owner == owner && e.name == name;
    });
}

std::uint64_t Scheduler::addUpdate(SceneObject* owner, std::function<void()> fn, UpdateDue due) {
    const std::uint64_t id = nextId_++;
    updates_[id] = {owner, std::move(fn), std::move(due)};
    return id;
}

void Scheduler::removeUpdate(std::uint64_t id) {
    updates_.erase(id);
}

bool Scheduler::isDue(const Entry& entry, double time) const {
    if (entry.dead) return false;
    if (entry.routine) {
        const auto& promise = entry.routine.promise();
        if (promise.awaitedTween != 0 || promise.sleptAt >= frame()) return false;
        if (promise.awaiting != 0) return !running(promise.awaiting);
        return time >= promise.wakeTime - kEpsilon;
    }
    return entry.sleptAt < frame() && time >= entry.due - kEpsilon;
}

void Scheduler::update() {
    ++iterating_;
    const double time = now();

    // Updates added by an update wait for the next frame; removed ones stop at once.
    std::vector<std::uint64_t> ids;
    ids.reserve(updates_.size());
    for (const auto& [id, u] : updates_) ids.push_back(id);
    for (std::uint64_t id : ids) {
        auto it = updates_.find(id);
        if (it == updates_.end()) continue;
        if (it->second.owner && !it->second.owner->activeInHierarchy()) continue;
        auto fn = it->second.fn;  // the update may remove itself
        if (fn) guarded(log_, "per-frame update", fn);
    }

    // std::map keeps iterators valid when other entries are added or erased; the entry
    // being run is never erased while its code is on the stack (resuming > 0).
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        Entry& entry = it->second;
        if (!isDue(entry, time)) continue;
        if (entry.routine) {
            resume(it->first, entry);
            continue;
        }
        auto fn = entry.fn;  // the call may cancel itself
        ++entry.resuming;
        if (fn) guarded(log_, "timed call", entry.name, fn);
        --entry.resuming;
        if (entry.interval < 0 || entry.dead) {
            kill(entry);
        } else {
            entry.due = std::max(entry.due + entry.interval, time);
            entry.sleptAt = frame();
        }
    }
    --iterating_;
    sweep();
}

void Scheduler::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.dead && it->second.resuming == 0) {
            kill(it->second);  // releases what a deferred kill left behind
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void Scheduler::forget(SceneObject& owner) {
    for (auto& [id, entry] : entries_) {
        if (entry.owner == &owner && !entry.dead) kill(entry);
    }
    std::erase_if(updates_, [&owner](const auto& item) { return item.second.owner == &owner; });
}

std::optional<double> Scheduler::nextWakeTime() const {
    std::optional<double> earliest;
    for (const auto& [id, entry] : entries_) {
        if (entry.dead) continue;
        double when = entry.due;
        if (entry.routine) {
            const auto& promise = entry.routine.promise();
            if (promise.awaitedTween != 0) continue;  // the tween's end decides, not a time
            // While the awaited routine runs, its own time decides; counting this one as
            // due now would keep an idle window running frames until that one ends.
            if (promise.awaiting != 0 && running(promise.awaiting)) continue;
            when = promise.awaiting != 0 ? now() : promise.wakeTime;
        }
        if (!earliest || when < *earliest) earliest = when;
    }
    for (const auto& [id, u] : updates_) {
        if (!u.due || (u.owner && !u.owner->activeInHierarchy())) continue;
        const std::optional<double> when = u.due();
        if (when && (!earliest || *when < *earliest)) earliest = when;
    }
    return earliest;
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const auto& item) { return item.second.routine && !item.second.dead; }));
}

}  // namespace engine
