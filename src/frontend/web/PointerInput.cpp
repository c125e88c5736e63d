/*
 * Passes the page's pointer events on to one shared Gesture with y turned upwards: on a canvas 800
 * pixels tall, a pointer at y 100 arrives there as y 700.
 */
#include "frontend/web/PointerInput.h"

namespace web {

void PointerInput::handle(Kind kind, int id, float x, float y, float density, int pixelHeight,
                          bool primary) {
    // The scene's screen counts from the bottom-left corner, y up.
    const engine::Vec2 screen{x, static_cast<float>(pixelHeight) - y};
    switch (kind) {
        case Kind::Down:
            gesture_.down(id, screen, primary);
            return;
        case Kind::Move:
            gesture_.move(id, screen, density);
            return;
        case Kind::Up:
            gesture_.up(id, screen);
            return;
        case Kind::Cancel:
            gesture_.cancel(id, screen);
            return;
    }
}

}  // namespace web
