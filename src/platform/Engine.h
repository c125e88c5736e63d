#pragma once
// The bundle handed to every game component: the scene, time, routines, tweens, input,
// random numbers, the log, and the platform services (owned by the front end).

#include <memory>
#include <optional>

#include "platform/Application.h"
#include "platform/AudioOutput.h"
#include "platform/BackgroundWork.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/Tweener.h"

namespace engine {

class Engine {
  public:
    /// The services must outlive the engine.
    Engine(AudioOutput& audio, Storage& storage, Preferences& preferences, Settings& settings,
           Device& device);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log log;
    Clock clock;
    Scene scene;
    Scheduler scheduler{clock, log};
    Tweener tweener{clock, log};
    Input input{scene, log};
    Random random;
    Application application{log};
    /// The platform services' answers, run at the start of each frame (see ServiceDelivery).
    MainThreadQueue mainThread;
    AudioOutput& audio;
    Storage& storage;
    Preferences& preferences;
    Settings& settings;
    Device& device;

    /// Where long work (a solver's search) goes on beside the game: a step a frame unless
    /// the front end gave a worker thread (useBackgroundWork).
    BackgroundWork& background() { return *background_; }
    /// Replaces the background work; call before anything has started work.
    void useBackgroundWork(std::unique_ptr<BackgroundWork> work) { background_ = std::move(work); }

    /// One frame dt seconds after the last: runs the services' answers posted since the
    /// last frame, advances the clock, takes the device's screen
    /// size into the scene, latches the back key, runs
    /// per-frame updates, due routines and calls, tweens, animators and particles, then
    /// removes destroyed objects.
    void frame(double dt);
    /// Presses at a screen point as the finger would (see Input::press).
    bool press(Vec2 screen);
    /// Presses an object's button as a player would; false when the player could not.
    bool pressObject(SceneObject& buttonObject);
    /// Reports focus and quit from the front end to the game's listeners.
    void setFocus(bool hasFocus);
    void quitting();

    /// How long animations take next to their own lengths: 1 as made (the default), 0.5
    /// twice as fast, 0 at once. Tweens started from now on and clips that end follow it,
    /// and so do the waits a routine asks for through paced().
    void setAnimationPace(double pace);
    double animationPace() const { return tweener.pace(); }
    /// `seconds` at the animation pace: for a routine's waits between card motions.
    double paced(double seconds) const { return seconds * tweener.pace(); }

    /// True while something moves on its own: a tween, a playing animator, live particles.
    bool busy() const;
    /// The earliest game time a routine, call or timed per-frame update wants to run; empty
    /// when none: an idle front end sleeps until then, or until input comes.
    std::optional<double> nextWakeTime() const { return scheduler.nextWakeTime(); }

    /// `co_await engine.wait(0.5)` inside a routine.
    static Wait wait(double seconds) { return Wait{seconds}; }
    /// Starts a routine owned by `owner` (may be nullptr); see Scheduler::start.
    RoutineHandle start(SceneObject* owner, Routine routine) {
        return scheduler.start(owner, std::move(routine));
    }

  private:
    void forget(SceneObject& object);
    int destroyListener_ = 0;
    // After the scheduler and the queue it uses, so it goes first.
    std::unique_ptr<BackgroundWork> background_;
};

}  // namespace engine
