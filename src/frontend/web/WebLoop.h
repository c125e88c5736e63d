#pragma once
// The page's frame loop, paced by FramePacer like the window's: it draws only when something
// changed or moves, on the browser's animation frames, and otherwise asks for none: a timer
// wakes it for the game's next timed call, and input, focus or a resize wakes it at once.

#include <cstdint>

#include "frontend/core/FramePacer.h"
#include "frontend/web/CanvasRenderer.h"
#include "frontend/web/WebAudioOutput.h"
#include "platform/Engine.h"

namespace web {

class WebLoop {
  public:
    /// Drives `engine`, drawing on the page's canvas; both must outlive the loop. The first
    /// step runs a frame.
    WebLoop(engine::Engine& engine, WebAudioOutput& audio);

    /// One animation frame at page time `now` seconds: the engine's frame if one is due, drawn
    /// if anything changed, then the next wake-up asked for. False once the loop should end.
    bool step(double now);
    /// Something from the page (input, focus, a resize) is about to reach the game at page
    /// time `now`: after a sleep, a frame brings game time up to it first (see
    /// FramePacer::catchUp), which the next step draws.
    void catchUp(double now);
    /// Asks for an animation frame, so the loop sees what reached the game since its last step.
    void wake() const;
    /// Asks for a drawing at the next animation frame (the page was shown or resized).
    void redraw() { pacer_.redraw(); }
    /// True while something moves: the next animation frame draws again.
    bool moving() const { return pacer_.changed(); }
    /// Ends the loop at the next animation frame.
    void stop() { stopped_ = true; }

    std::uint64_t framesRun() const { return pacer_.framesRun(); }
    std::uint64_t framesDrawn() const { return pacer_.framesDrawn(); }

  private:
    /// Runs the engine's frame at `now` and draws it if anything changed.
    void runFrame(double now);

    engine::Engine& engine_;
    WebAudioOutput& audio_;
    CanvasRenderer renderer_;
    // The browser's animation frames come at the display's pace: no interval of its own.
    frontend::FramePacer pacer_{engine_, 0};
    bool stopped_ = false;
};

}  // namespace web
