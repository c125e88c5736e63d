/*
 * Turns the browser's animation frames into engine frames and drawings. A step runs a frame if the
 * pacer says one is due, prepares sounds, then asks for its next wake-up. Between steps, catchUp
 * brings game time forward and leaves the drawing to the next step.
 */
#include "frontend/web/WebLoop.h"

#include <string>

#include "frontend/web/Js.h"

namespace web {

WebLoop::WebLoop(engine::Engine& engine, WebAudioOutput& audio) : engine_(engine), audio_(audio) {
    pacer_.start(tp_now_seconds(), frontend::FramePacer::kMaxFrameTime);
}

bool WebLoop::step(double now) {
    if (stopped_) return false;
    if (pacer_.secondsUntilDue(now, pacer_.changed()) <= 0) runFrame(now);
    // Sounds asked for in this frame, or by input since the last, are made after the drawing.
    audio_.prepare();
    // The clock is read again because the frame and the sound synthesis may have used up time
    // since `now`.
    tp_wake_in(pacer_.secondsUntilDue(tp_now_seconds(), pacer_.changed()));
    return true;
}

void WebLoop::catchUp(double now) {
    if (!stopped_ && pacer_.catchUp(now)) wake();
}

void WebLoop::wake() const {
    tp_wake_in(0);
}

void WebLoop::runFrame(double now) {
    const int width = tp_canvas_width(), height = tp_canvas_height();
    // Compared before the engine's frame runs, so that frame already sees the new size.
    if (width != engine_.scene.screenWidth() || height != engine_.scene.screenHeight()) {
        engine_.scene.setScreenSize(width, height);
        pacer_.redraw();
    }
    pacer_.runFrame(now);
    if (!pacer_.changed()) return;
    renderer_.draw(engine_.scene);
    pacer_.drawn();
    if (pacer_.framesDrawn() == 1) {
        tp_mark("tripeaks-first-frame");
        engine_.log.info("first frame drawn, " + std::to_string(renderer_.rasterisations()) +
                         " rasters");
    }
}

}  // namespace web
