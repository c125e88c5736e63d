#pragma once
// Tweens of scene objects' positions, rotations and scales over game time.
//
// A tween started at time t with delay d and duration s reads its start value on the first
// frame at or after t + d and ends on the first frame at or after t + d + s (with the
// scheduler's epsilon), landing exactly on its target. Tweens that end in the same frame
// call their completion callbacks in creation order, after every tween has moved; a
// callback may start, chain or cancel tweens (a cancelled one's callback is skipped).
// A tween whose object is destroyed is dropped without its callback. Routines awaiting a
// tween resume just after its callback, or end when it is dropped (see Routine.h).

#include <functional>
#include <vector>

#include "platform/Clock.h"
#include "platform/Ease.h"
#include "platform/Log.h"
#include "platform/Spline.h"
#include "platform/TweenHandle.h"
#include "platform/Vec2.h"

namespace engine {

class SceneObject;

class Tweener {
  public:
    enum class Space { Local, World };

    /// Completion callbacks that throw are logged to `log` (see Guarded.h).
    Tweener(const Clock& clock, Log& log) : clock_(clock), log_(log) {}

    /// Moves the object to a world position.
    TweenHandle move(SceneObject& object, Vec2 worldTarget, double duration);
    /// Moves the object's local position along a Catmull-Rom spline through `points`
    /// (local coordinates): the curve runs from points[1] to points[n-2] at even speed, the
    /// first and last points only shape its ends. With fewer than 4 points the ends are
    /// doubled, so the curve runs through all of them; an empty list does not move.
    TweenHandle moveSpline(SceneObject& object, std::vector<Vec2> points, double duration);
    /// Moves one world coordinate (the other one stays where it is each frame).
    TweenHandle moveX(SceneObject& object, float worldX, double duration);
    TweenHandle moveY(SceneObject& object, float worldY, double duration);
    /// Moves one local coordinate.
    TweenHandle moveLocalX(SceneObject& object, float x, double duration);
    TweenHandle moveLocalY(SceneObject& object, float y, double duration);
    /// Turns the local z rotation to `degrees` the short way round.
    TweenHandle rotateZ(SceneObject& object, float degrees, double duration);
    /// Turns the local z rotation by `degrees` (counter-clockwise) over `duration`, `repeats`
    /// times in a row (each repeat adds another turn; less than 1 counts as 1). The callback
    /// runs after the last repeat.
    TweenHandle rotateBy(SceneObject& object, float degrees, double duration, int repeats = 1);
    /// Scales both local axes to `scale`.
    TweenHandle scale(SceneObject& object, Vec2 scale, double duration);
    TweenHandle scaleX(SceneObject& object, float x, double duration);
    TweenHandle scaleY(SceneObject& object, float y, double duration);

    /// Stops a tween where it is, without its callback. No-op when it ended.
    void cancel(TweenId id);
    /// Cancels every tween of the object.
    void cancelAll(SceneObject& object);
    /// True while the object has a tween (delayed and paused ones count).
    bool isTweening(const SceneObject& object) const;
    bool isTweening(TweenId id) const;
    /// Pauses every tween running now; tweens started later run normally.
    void pauseAll();
    /// Resumes every paused tween from where it stopped.
    void resumeAll();

    /// How long tweens take next to the durations asked for: 1 as asked, 0.5 twice as
    /// fast, 0 at once (they end on the next frame). Applies to tweens started from now on,
    /// their delays included; below 0 counts as 0.
    void setPace(double pace) { pace_ = pace > 0 ? pace : 0; }
    double pace() const { return pace_; }

    /// Moves every tween to the clock's current time (the engine calls this once a frame).
    void update();
    /// True while some unpaused tween exists.
    bool busy() const;
    /// Drops the object's tweens without callbacks (the engine calls this when it dies).
    void forget(SceneObject& object) { cancelAll(object); }

  private:
    friend class TweenHandle;
    enum class Kind {
        Move,
        Path,
        MoveX,
        MoveY,
        LocalX,
        LocalY,
        RotateZ,
        RotateBy,
        Scale,
        ScaleX,
        ScaleY
    };
    /// A further stop of a tween (see TweenHandle::then); the duration is already paced.
    struct Stop {
        Vec2 to;
        double duration = 0;
    };
    /// Told whether the tween reached its end (see TweenHandle::onEnd).
    using EndWatchers = std::vector<std::function<void(bool reachedEnd)>>;
    struct Tween {
        TweenId id = 0;
        Kind kind = Kind::Move;
        SceneObject* object = nullptr;
        double created = 0;  // game time of creation (shifted by pauses)
        double delay = 0;
        double duration = 0;
        Ease ease = Ease::Linear;
        std::function<void()> onComplete;
        EndWatchers endWatchers;
        Vec2 from, to;            // vector kinds; x alone for the one-coordinate kinds
        std::vector<Stop> stops;  // still to go after `to`, in order
        Spline path{{}};
        int repeats = 1;
        bool started = false;
        bool paused = false;
        double pausedAt = 0;
        bool completing = false;  // reached its end this frame; callback pending
        bool dead = false;
    };
    static Tween make(Kind kind, SceneObject& object, double duration, Vec2 to);
    TweenHandle add(Tween tween);
    Tween* findLive(TweenId id);
    /// Ends the tween without its callback; its end watchers move to `dropped`, to be told
    /// once the tween list is no longer being walked.
    static void drop(Tween& tween, EndWatchers& dropped);
    static void tellDropped(EndWatchers& dropped);
    void begin(Tween& tween);
    void apply(Tween& tween, double elapsed);

    const Clock& clock_;
    Log& log_;
    std::vector<Tween> tweens_;  // creation order
    TweenId nextId_ = 1;
    double pace_ = 1;
};

}  // namespace engine
