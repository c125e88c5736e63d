#include "frontend/web/PointerInput.h"

namespace web {

void PointerInput::handle(Kind kind, int id, float x, float y, float density, int pixelHeight) {
    // The scene's screen counts from the bottom-left corner, y up.
    const engine::Vec2 screen{x, static_cast<float>(pixelHeight) - y};
    if (kind == Kind::Down) {
        // The page passes only a first finger down (its primary pointer), so any gesture still
        // held is one whose end the browser never reported: the gesture ends it.
        pointer_ = id;
        gesture_.down(screen);
        return;
    }
    if (pointer_ != id) return;
    switch (kind) {
        case Kind::Move:
            gesture_.move(screen, density);
            return;
        case Kind::Up:
            gesture_.up(screen);
            break;
        case Kind::Cancel:
            gesture_.cancel(screen);
            break;
        case Kind::Down:
            break;
    }
    pointer_.reset();
}

}  // namespace web
