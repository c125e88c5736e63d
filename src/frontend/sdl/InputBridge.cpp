#include "frontend/sdl/InputBridge.h"

namespace sdl {

engine::Vec2 InputBridge::toScreen(float x, float y, float density, int pixelHeight) {
    return {x * density, static_cast<float>(pixelHeight) - y * density};
}

engine::Vec2 InputBridge::fromPoints(int x, int y) const {
    return toScreen(static_cast<float>(x), static_cast<float>(y), window_.pixelDensity(),
                    window_.pixelSize().height);
}

engine::Vec2 InputBridge::fromFinger(float x, float y) const {
    // Finger positions are fractions of the window.
    const PixelSize pixels = window_.pixelSize();
    return {x * static_cast<float>(pixels.width), (1 - y) * static_cast<float>(pixels.height)};
}

InputBridge::Outcome InputBridge::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return Outcome::Quit;
        case SDL_APP_WILLENTERBACKGROUND:
            engine_.setFocus(false);
            return Outcome::None;
        case SDL_APP_DIDENTERFOREGROUND:
            engine_.setFocus(true);
            return Outcome::Redraw;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine_.setFocus(true);
                    return Outcome::None;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine_.setFocus(false);
                    return Outcome::None;
                case SDL_WINDOWEVENT_CLOSE:
                    return Outcome::Quit;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return Outcome::Redraw;
                default:
                    return Outcome::None;
            }
        case SDL_KEYDOWN:
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                engine_.input.pressBack();
            }
            return Outcome::None;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !finger_) {
                pointerDown(fromPoints(event.button.x, event.button.y));
            }
            return Outcome::None;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && !finger_) {
                pointerMove(fromPoints(event.motion.x, event.motion.y));
            }
            return Outcome::None;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !finger_) {
                pointerUp(fromPoints(event.button.x, event.button.y));
            }
            return Outcome::None;
        case SDL_FINGERDOWN:
            if (!finger_ && !downAt_) {
                finger_ = event.tfinger.fingerId;
                pointerDown(fromFinger(event.tfinger.x, event.tfinger.y));
            }
            return Outcome::None;
        case SDL_FINGERMOTION:
            if (finger_ == event.tfinger.fingerId) {
                pointerMove(fromFinger(event.tfinger.x, event.tfinger.y));
            }
            return Outcome::None;
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                pointerUp(fromFinger(event.tfinger.x, event.tfinger.y));
                finger_.reset();
            }
            return Outcome::None;
        default:
            return Outcome::None;
    }
}

void InputBridge::pointerDown(engine::Vec2 screen) {
    downAt_ = screen;
    dragging_ = false;
}

void InputBridge::pointerMove(engine::Vec2 screen) {
    if (!downAt_) return;
    if (!dragging_) {
        if ((screen - *downAt_).length() <= kDragThreshold * window_.pixelDensity()) return;
        dragging_ = true;
        engine::Scene::Dispatch dispatch(engine_.scene);
        engine_.input.beginDrag(*downAt_);
    }
    engine::Scene::Dispatch dispatch(engine_.scene);
    engine_.input.drag(screen);
}

void InputBridge::pointerUp(engine::Vec2 screen) {
    if (!downAt_) return;
    if (dragging_) {
        // Drag listeners may destroy objects; the scene removes them after the dispatch.
        engine::Scene::Dispatch dispatch(engine_.scene);
        engine_.input.endDrag(screen);
    } else {
        // A tap presses what was under the finger when it came down.
        engine_.press(*downAt_);
    }
    downAt_.reset();
    dragging_ = false;
}

}  // namespace sdl
