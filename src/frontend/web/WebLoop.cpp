#include "frontend/web/WebLoop.h"

#include <string>

#include "frontend/web/Js.h"

namespace web {

WebLoop::WebLoop(engine::Engine& engine, WebAudioOutput& audio) : engine_(engine), audio_(audio) {}

bool WebLoop::step(double now) {
    if (stopped_) return false;
    if (!started_) {
        // Page time is known from the first animation frame on.
        started_ = true;
        pacer_.start(now, frontend::FramePacer::kMaxFrameTime);
    }
    if (pacer_.secondsUntilDue(now, pacer_.changed()) > 0) return true;
    const int width = tp_canvas_width(), height = tp_canvas_height();
    if (width != engine_.scene.screenWidth() || height != engine_.scene.screenHeight()) {
        engine_.scene.setScreenSize(width, height);
        pacer_.redraw();
    }
    pacer_.runFrame(now);
    if (pacer_.changed()) {
        renderer_.draw(engine_.scene);
        pacer_.drawn();
        if (pacer_.framesDrawn() == 1) {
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
