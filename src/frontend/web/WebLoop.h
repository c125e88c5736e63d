#pragma once
// The page's frame loop, one call per animation frame. Like the window's loop it feeds the
// engine the real time between frames (at most 0.1 s a frame, so a tab the browser held
// back does not jump the game ahead), draws only when something changed or moves, and while
// nothing moves runs a frame only when the game's next timed call or the idle tick is due.

#include <cstdint>

#include "frontend/web/CanvasRenderer.h"
#include "frontend/web/WebAudioOutput.h"
#include "platform/Engine.h"

namespace web {

class WebLoop {
  public:
    static constexpr double kMaxFrameTime = 0.1;
    /// Longest time without a frame while nothing moves, seconds.
    static constexpr double kIdleTick = kMaxFrameTime;

    /// Drives `engine`, drawing on the page's canvas; both must outlive the loop.
    WebLoop(engine::Engine& engine, WebAudioOutput& audio);

    /// One animation frame at page time `now` seconds. False once the loop should end.
    bool step(double now);
    /// Asks for a drawing at the next animation frame (the page was shown or resized).
    void redraw() { redraw_ = true; }
    /// Ends the loop at the next animation frame.
    void stop() { stopped_ = true; }

    std::uint64_t framesRun() const { return framesRun_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

  private:
    bool needsDrawing() const;

    engine::Engine& engine_;
    WebAudioOutput& audio_;
    CanvasRenderer renderer_;
    bool redraw_ = true;
    bool stopped_ = false;
    bool started_ = false;
    double lastFrame_ = 0;
    std::uint64_t drawnRevision_ = 0;
    std::uint64_t framesRun_ = 0;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace web
