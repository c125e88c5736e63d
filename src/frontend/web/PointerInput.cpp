#include "frontend/web/PointerInput.h"

namespace web {

void PointerInput::handle(Kind kind, int id, float x, float y, float density, int pixelHeight) {
    // The scene's screen counts from the bottom-left corner, y up.
    const engine::Vec2 screen{x, static_cast<float>(pixelHeight) - y};
    if (kind == Kind::Down) {
        // The page passes only a first finger down (its primary pointer), so any gesture still
        // held is one whose end the browser never reported (it may drop an up or a cancel, as
        // around a reload): that one is over.
        if (pointer_ && dragging_) {
            engine::Scene::Dispatch dispatch(engine_.scene);
            engine_.input.endDrag(*downAt_);
        }
        pointer_ = id;
        downAt_ = screen;
        dragging_ = false;
        return;
    }
    if (pointer_ != id || !downAt_) return;
    // Drag listeners may destroy objects; the scene removes them after the dispatch.
    engine::Scene::Dispatch dispatch(engine_.scene);
    switch (kind) {
        case Kind::Move:
            if (!dragging_ && (screen - *downAt_).length() > kDragThreshold * density) {
                dragging_ = true;
                engine_.input.beginDrag(*downAt_);
            }
            if (dragging_) engine_.input.drag(screen);
            return;
        case Kind::Up:
            if (dragging_) {
                engine_.input.endDrag(screen);
            } else {
                // A tap presses what was under the finger when it came down.
                engine_.press(*downAt_);
            }
            break;
        case Kind::Cancel:
            if (dragging_) engine_.input.endDrag(screen);
            break;
        case Kind::Down:
            break;
    }
    pointer_.reset();
    downAt_.reset();
    dragging_ = false;
}

}  // namespace web
