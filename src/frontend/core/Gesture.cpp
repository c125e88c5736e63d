#include "frontend/core/Gesture.h"

namespace frontend {

void Gesture::down(engine::Vec2 screen) {
    if (downAt_ && dragging_) {
        engine::Scene::Dispatch dispatch(engine_.scene);
        engine_.input.endDrag(*downAt_);
    }
    downAt_ = screen;
    dragging_ = false;
}

void Gesture::move(engine::Vec2 screen, float pixelsPerPoint) {
    if (!downAt_) return;
    // Drag listeners may destroy objects; the scene removes them after the dispatch.
    engine::Scene::Dispatch dispatch(engine_.scene);
    if (!dragging_ && (screen - *downAt_).length() > kDragThreshold * pixelsPerPoint) {
        dragging_ = true;
        engine_.input.beginDrag(*downAt_);
    }
    if (dragging_) engine_.input.drag(screen);
}

void Gesture::up(engine::Vec2 screen) {
    if (!downAt_) return;
    engine::Scene::Dispatch dispatch(engine_.scene);
    if (dragging_) {
        engine_.input.endDrag(screen);
    } else {
        // A tap presses what was under the finger when it came down.
        engine_.press(*downAt_);
    }
    end();
}

void Gesture::cancel(engine::Vec2 screen) {
    if (!downAt_) return;
    engine::Scene::Dispatch dispatch(engine_.scene);
    if (dragging_) engine_.input.endDrag(screen);
    end();
}

void Gesture::end() {
    downAt_.reset();
    dragging_ = false;
}

}  // namespace frontend
