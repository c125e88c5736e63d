/*
 * Keeps the running tweens in one vector and moves their objects from the clock's time. The public
 * starters build a tween and pass it to add(); on its first due frame update() calls begin() to
 * read the start value, then apply() to set the object on that frame and later ones. Ended or
 * cancelled tweens are only marked dead, and the end of update() is the one place that erases
 * them. Callbacks and end watchers run after the loops over the vector, since they may add tweens
 * and so move its elements.
 */
#include "platform/Tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/Guarded.h"
#include "platform/SceneObject.h"
#include "platform/Scheduler.h"

namespace engine {

namespace {
// The target angle reached from `from` by the shorter way round (at most 180 degrees).
float closestAngle(float from, float to) {
    // The remainder lies between -360 and 360, and one correction brings it into (-180, 180]. From
    // 350 to 10 it is -340, becomes 20, and the result is 370: a turn of 20 degrees forward, not
    // 340 back. An exact half turn always goes the positive way.
    float diff = std::fmod(to - from, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff <= -180) diff += 360;
    return from + diff;
}
}  // namespace

TweenHandle Tweener::add(Tween tween) {
    // Ids only grow and tweens are appended, so the vector stays sorted by id; the binary searches
    // in this file depend on that.
    tween.id = nextId_++;
    tween.created = clock_.time();
    tween.duration = std::max(0.0, tween.duration) * pace_;
    // A tween asked of an object that is already on its way out would outlive it.
    if (!tween.object->isDestroyed()) tweens_.push_back(std::move(tween));
    // For a destroyed object the handle carries an id that is not in the list: its setters do
    // nothing and onEnd() answers false at once.
    return TweenHandle(*this, nextId_ - 1);
}

// A completing tween counts as gone here, so nothing can be changed on it while its callback is
// pending. The pointer holds only until the vector next grows or is erased from.
Tweener::Tween* Tweener::findLive(TweenId id) {
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                               [](const Tween& t, TweenId wanted) { return t.id < wanted; });
    if (it == tweens_.end() || it->id != id || it->dead || it->completing) return nullptr;
    return &*it;
}

Tweener::Tween Tweener::make(Kind kind, SceneObject& object, double duration, Vec2 to) {
    Tween t;
    t.kind = kind;
    t.object = &object;
    t.duration = duration;
    t.to = to;
    return t;
}

TweenHandle Tweener::move(SceneObject& object, Vec2 worldTarget, double duration) {
    return add(make(Kind::Move, object, duration, worldTarget));
}

TweenHandle Tweener::moveSpline(SceneObject& object, std::vector<Vec2> points, double duration) {
    // The object's position becomes the path's only point, so the spline always gets at least one.
    if (points.empty()) points.push_back(object.localPosition());
    Tween t = make(Kind::Path, object, duration, {});
    t.path = Spline(std::move(points));
    return add(std::move(t));
}

TweenHandle Tweener::moveX(SceneObject& object, float worldX, double duration) {
    // One-coordinate kinds keep their value in x, even when it is a y coordinate; begin() and
    // apply() follow the same convention.
    return add(make(Kind::MoveX, object, duration, {worldX, 0}));
}

TweenHandle Tweener::moveY(SceneObject& object, float worldY, double duration) {
    return add(make(Kind::MoveY, object, duration, {worldY, 0}));
}

TweenHandle Tweener::moveLocalX(SceneObject& object, float x, double duration) {
    return add(make(Kind::LocalX, object, duration, {x, 0}));
}

TweenHandle Tweener::moveLocalY(SceneObject& object, float y, double duration) {
    return add(make(Kind::LocalY, object, duration, {y, 0}));
}

TweenHandle Tweener::rotateZ(SceneObject& object, float degrees, double duration) {
    return add(make(Kind::RotateZ, object, duration, {degrees, 0}));
}

TweenHandle Tweener::rotateBy(SceneObject& object, float degrees, double duration, int repeats) {
    Tween t = make(Kind::RotateBy, object, duration, {degrees, 0});
    t.repeats = std::max(1, repeats);
    return add(std::move(t));
}

TweenHandle Tweener::scale(SceneObject& object, Vec2 target, double duration) {
    return add(make(Kind::Scale, object, duration, target));
}

TweenHandle Tweener::scaleX(SceneObject& object, float x, double duration) {
    return add(make(Kind::ScaleX, object, duration, {x, 0}));
}

TweenHandle Tweener::scaleY(SceneObject& object, float y, double duration) {
    return add(make(Kind::ScaleY, object, duration, {y, 0}));
}

// Runs once for each stop, on its first due frame rather than at creation, so a delayed tween
// starts from wherever the object is by then.
void Tweener::begin(Tween& t) {
    SceneObject& o = *t.object;
    switch (t.kind) {
        case Kind::Move:
            t.from = o.worldPosition();
            break;
        case Kind::Path:
            break;
        case Kind::MoveX:
            t.from.x = o.worldPosition().x;
            break;
        case Kind::MoveY:
            t.from.x = o.worldPosition().y;
            break;
        case Kind::LocalX:
            t.from.x = o.localPosition().x;
            break;
        case Kind::LocalY:
            t.from.x = o.localPosition().y;
            break;
        case Kind::RotateZ:
            t.from.x = o.localRotation();
            // The target is rewritten as the equivalent angle nearest to the start, so the plain
            // interpolation in apply() goes the short way round.
            t.to.x = closestAngle(t.from.x, t.to.x);
            break;
        case Kind::RotateBy:
            t.from.x = o.localRotation();
            break;
        case Kind::Scale:
            t.from = o.localScale();
            break;
        case Kind::ScaleX:
            t.from.x = o.localScale().x;
            break;
        case Kind::ScaleY:
            t.from.x = o.localScale().y;
            break;
    }
}

void Tweener::apply(Tween& t, double elapsed) {
    SceneObject& o = *t.object;
    if (t.kind == Kind::RotateBy) {
        // Each repeat turns by the same amount from where the previous one ended.
        const double total = t.duration * t.repeats;
        float turns;
        if (elapsed >= total || t.duration <= 0) {
            turns = static_cast<float>(t.repeats);
        } else {
            // With 90 degrees, a duration of 2, 3 repeats and a linear ease, 5 seconds give cycle
            // 2 and within 0.5, so 2.5 turns or 225 degrees. The minimum keeps a rounded quotient
            // from counting a repeat too many.
            const double cycle = std::min(std::floor(elapsed / t.duration), t.repeats - 1.0);
            const auto within = static_cast<float>((elapsed - cycle * t.duration) / t.duration);
            turns = static_cast<float>(cycle) + applyEase(t.ease, within);
        }
        o.setLocalRotation(t.from.x + t.to.x * turns);
        return;
    }
    // A zero duration counts as complete, which also avoids dividing by zero.
    const float p = t.duration > 0 ? static_cast<float>(elapsed / t.duration) : 1.0f;
    const float e = p >= 1 ? 1.0f : applyEase(t.ease, p);
    // At the end take the target itself: from + (to - from) * 1 can miss it by a rounding.
    const bool end = e >= 1;
    const float x = end ? t.to.x : t.from.x + (t.to.x - t.from.x) * e;
    const Vec2 v = end ? t.to : Vec2::lerp(t.from, t.to, e);
    switch (t.kind) {
        case Kind::Move:
            o.setWorldPosition(v);
            break;
        case Kind::Path:
            o.setLocalPosition(t.path.at(e));
            break;
        case Kind::MoveX:
            // The other coordinate is read anew each frame, so a second tween can drive it at the
            // same time.
            o.setWorldPosition({x, o.worldPosition().y});
            break;
        case Kind::MoveY:
            o.setWorldPosition({o.worldPosition().x, x});
            break;
        case Kind::LocalX:
            o.setLocalPosition({x, o.localPosition().y});
            break;
        case Kind::LocalY:
            o.setLocalPosition({o.localPosition().x, x});
            break;
        case Kind::RotateZ:
            o.setLocalRotation(x);
            break;
        case Kind::Scale:
            o.setLocalScale(v);
            break;
        case Kind::ScaleX:
            o.setLocalScale({x, o.localScale().y});
            break;
        case Kind::ScaleY:
            o.setLocalScale({o.localScale().x, x});
            break;
        case Kind::RotateBy:
            break;
    }
}

void Tweener::update() {
    const double now = clock_.time();
    std::vector<TweenId> finished;
    // Moving objects runs no game code, so the list cannot change during this pass.
    for (Tween& t : tweens_) {
        // The dead check must come before any use of the object, which may already be destroyed:
        // forget() marks its tweens dead but leaves them in the list.
        if (t.dead || t.paused) continue;
        // Created at 10 with delay 0.5 and duration 2, a tween begins at 10.5, is halfway at 11.5
        // and ends at 12.5.
        const double elapsed = now - t.created - t.delay;
        if (elapsed < -Scheduler::kEpsilon) continue;
        if (!t.started) {
            begin(t);
            t.started = true;
        }
        const double total = t.kind == Kind::RotateBy ? t.duration * t.repeats : t.duration;
        if (elapsed >= total - Scheduler::kEpsilon) {
            // Passing the total instead of the elapsed time ends the tween on its target however
            // late the frame is.
            apply(t, total);
            if (!t.stops.empty()) {
                // The next stop starts now and reads where this one left the object on its
                // first frame, as a tween chained from this one's completion would.
                t.to = t.stops.front().to;
                t.duration = t.stops.front().duration;
                t.stops.erase(t.stops.begin());
                // Time by which this frame overshot the end is not carried into the next stop.
                // Leaving by continue also keeps the tween out of the finished list, so callback
                // and watchers wait for the last stop.
                t.created = now;
                t.delay = 0;
                t.started = false;
                continue;
            }
            t.completing = true;
            finished.push_back(t.id);
        } else {
            // Within the epsilon a tween may begin slightly early; the clamp keeps that small
            // negative time from reaching the ease.
            apply(t, std::max(0.0, elapsed));
        }
    }
    // Callbacks may add tweens (the vector may grow) or cancel pending ones: look each
    // one up again by id and skip it when it died meanwhile.
    for (TweenId id : finished) {
        auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                                   [](const Tween& t, TweenId wanted) { return t.id < wanted; });
        if (it == tweens_.end() || it->id != id || it->dead) continue;
        // Marked dead and emptied before any call: a callback that cancels its own tween then has
        // no effect, and one that adds tweens may reallocate the vector and leave the iterator
        // dangling.
        it->dead = true;
        auto fn = std::move(it->onComplete);
        auto watchers = std::move(it->endWatchers);
        if (fn) guarded(log_, "tween completion", fn);
        for (auto& watcher : watchers) watcher(true);
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

void Tweener::drop(Tween& tween, EndWatchers& dropped) {
    // A second drop does nothing, so watchers are handed over, and told, only once.
    if (tween.dead) return;
    tween.dead = true;
    for (auto& watcher : tween.endWatchers) dropped.push_back(std::move(watcher));
    tween.endWatchers.clear();
}

void Tweener::tellDropped(EndWatchers& dropped) {
    for (auto& watcher : dropped) watcher(false);
}

void Tweener::cancel(TweenId id) {
    // Searches directly instead of through findLive(), which hides completing tweens: a callback
    // must still be able to cancel one that ended in the same frame and is waiting for its turn.
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                               [](const Tween& t, TweenId wanted) { return t.id < wanted; });
    if (it == tweens_.end() || it->id != id) return;
    EndWatchers dropped;
    drop(*it, dropped);
    tellDropped(dropped);
}

void Tweener::cancelAll(SceneObject& object) {
    EndWatchers dropped;
    for (Tween& t : tweens_) {
        if (t.object == &object) drop(t, dropped);
    }
    // Told only after the loop, because a watcher may start a tween and reallocate the vector
    // being walked.
    tellDropped(dropped);
}

bool Tweener::isTweening(const SceneObject& object) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&object](const Tween& t) {
        return t.object == &object && !t.dead && !t.completing;
    });
}

bool Tweener::isTweening(TweenId id) const {
    return const_cast<Tweener*>(this)->findLive(id) != nullptr;
}

void Tweener::pauseAll() {
    const double now = clock_.time();
    for (Tween& t : tweens_) {
        // Completing tweens are skipped as their end is already due this frame, and paused ones
        // keep their first pausedAt, so a second pauseAll() loses no time.
        if (!t.dead && !t.completing && !t.paused) {
            t.paused = true;
            t.pausedAt = now;
        }
    }
}

void Tweener::resumeAll() {
    const double now = clock_.time();
    for (Tween& t : tweens_) {
        if (t.paused) {
            t.paused = false;
            // Shifting the creation time hides the pause: created at 10, paused at 12 and resumed
            // at 17, it becomes 15, and the elapsed time is still 2. A delay that was running is
            // held in the same way.
            t.created += now - t.pausedAt;
        }
    }
}

bool Tweener::busy() const {
    // Unlike isTweening(), this counts a completing tween until its turn in update() comes.
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [](const Tween& t) { return !t.dead && !t.paused; });
}

}  // namespace engine
