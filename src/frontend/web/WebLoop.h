#pragma once
// The page's frame loop, one call per animation frame, paced by FramePacer like the window's:
// it draws only when something changed or moves, and while nothing moves runs a frame only
// when the game's next timed call or the idle tick is due.

#include <cstdint>

#include "frontend/core/FramePacer.h"
#include "frontend/web/CanvasRenderer.h"
#include "frontend/web/WebAudioOutput.h"
#include "platform/Engine.h"

namespace web {

class WebLoop {
  public:
    /// Drives `engine`, drawing on the page's canvas; both must outlive the loop.
    WebLoop(engine::Engine& engine, WebAudioOutput& audio);

    /// One animation frame at page time `now` seconds. False once the loop should end.
    bool step(double now);
    /// Asks for a drawing at the next animation frame (the page was shown or resized).
    void redraw() { pacer_.redraw(); }
    /// Ends the loop at the next animation frame.
    void stop() { stopped_ = true; }

    std::uint64_t framesRun() const { return pacer_.framesRun(); }
    std::uint64_t framesDrawn() const { return pacer_.framesDrawn(); }

  private:
    engine::Engine& engine_;
    WebAudioOutput& audio_;
    CanvasRenderer renderer_;
    // The browser's animation frames come at the display's pace: no interval of its own.
    frontend::FramePacer pacer_{engine_, 0};
    bool stopped_ = false;
    bool started_ = false;
};

}  // namespace web
