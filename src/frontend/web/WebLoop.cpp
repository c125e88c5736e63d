#include "frontend/web/WebLoop.h"

#include <algorithm>
#include <string>

#include "frontend/web/Js.h"

namespace web {

WebLoop::WebLoop(engine::Engine& engine, WebAudioOutput& audio) : engine_(engine), audio_(audio) {}

bool WebLoop::needsDrawing() const {
    return redraw_ || engine_.scene.revision() != drawnRevision_ || engine_.busy();
}

bool WebLoop::step(double now) {
    if (stopped_) return false;
    if (!started_) {
        started_ = true;
        lastFrame_ = now - kMaxFrameTime;
    }
    const double since = now - lastFrame_;
    if (!needsDrawing()) {
        // Nothing moves: wait for the game's next timed call, or the idle tick for its
        // per-frame checks (which count game time).
        double wait = kIdleTick - since;
        if (const auto wake = engine_.nextWakeTime()) {
            wait = std::min(wait, *wake - engine_.clock.time() - since);
        }
        if (wait > 0) return true;
    }
    const int width = tp_canvas_width(), height = tp_canvas_height();
    if (width != engine_.scene.screenWidth() || height != engine_.scene.screenHeight()) {
        engine_.scene.setScreenSize(width, height);
        redraw_ = true;
    }
    engine_.frame(std::min(kMaxFrameTime, since));
    lastFrame_ = now;
    ++framesRun_;
    if (needsDrawing()) {
        renderer_.draw(engine_.scene);
        drawnRevision_ = engine_.scene.revision();
        redraw_ = false;
        if (++framesDrawn_ == 1) {
            tp_mark("tripeaks-first-frame");
            engine_.log.info("first frame drawn, " + std::to_string(renderer_.rasterisations()) +
                             " rasters");
        }
    }
    // Sounds asked for in this frame are made after it is drawn.
    audio_.prepare();
    return true;
}

}  // namespace web
