/*
 * Turns SDL events into the engine's key presses, focus changes and pointer gestures, and tells
 * the caller whether to quit, redraw or do nothing. handle() is the way in: keys pass through
 * toKey to the engine's input, while mouse and finger positions are converted to pixels with y up
 * and go to the one gesture object they share. Pointer events ask for no redraw themselves.
 */
#include "frontend/sdl/InputBridge.h"

namespace sdl {

// SDL measures y down from the top, the engine up from the bottom. At density 2 in a window 1200
// pixels high, the point (100, 50) becomes (200, 1100).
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
    // Fractions need no density: (0.25, 0.25) in an 800 by 600 pixel window gives (200, 450).
    return {x * static_cast<float>(pixels.width), (1 - y) * static_cast<float>(pixels.height)};
}

// Gives nothing both for a key the game does not use and for a repeat it does not want, so the
// caller treats the two alike.
std::optional<engine::KeyPress> InputBridge::toKey(const SDL_KeyboardEvent& key) {
    using engine::Key;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    auto make = [&](Key k) -> std::optional<engine::KeyPress> {
        // Holding a key makes SDL send further key-down events; they pass only for keys meant to
        // repeat, and the others act once per press.
        if (key.repeat && !engine::repeatsWhenHeld(k)) return std::nullopt;
        return engine::KeyPress{k, ctrl, shift};
    };
    // The symbol follows the keyboard layout, not the key's place on the board, so the letters are
    // those the player sees printed.
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        // Android's Back button arrives as this key and so does the same as Escape.
        case SDLK_AC_BACK:
            return make(Key::Escape);
        case SDLK_LEFT:
            return make(Key::Left);
        case SDLK_RIGHT:
            return make(Key::Right);
        case SDLK_UP:
            return make(Key::Up);
        case SDLK_DOWN:
            return make(Key::Down);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return make(Key::Enter);
        case SDLK_SPACE:
            return make(Key::Space);
        case SDLK_TAB:
            return make(Key::Tab);
        case SDLK_d:
            return make(Key::D);
        case SDLK_u:
            return make(Key::U);
        case SDLK_h:
            return make(Key::H);
        case SDLK_n:
            return make(Key::N);
        case SDLK_z:
            return make(Key::Z);
        default:
            return std::nullopt;
    }
}

InputBridge::Outcome InputBridge::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return Outcome::Quit;
        // Going to the background drops the focus with nothing to paint; coming back also asks for
        // a redraw.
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
                // In these cases the window's contents may be lost or the wrong size, so the frame
                // has to be painted again even if the game has not changed.
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return Outcome::Redraw;
                default:
                    return Outcome::None;
            }
        case SDL_KEYDOWN:
            // A key that maps to nothing neither reaches the engine nor causes a redraw.
            if (const std::optional<engine::KeyPress> press = toKey(event.key)) {
                engine_.input.pressKey(*press);
                return Outcome::Redraw;
            }
            return Outcome::None;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event under this id. Those are dropped here
            // and in the two cases below, or one tap would reach the gesture twice, as finger and
            // as mouse.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                gesture_.down(kMouse, fromPoints(event.button.x, event.button.y), true);
            }
            return Outcome::None;
        case SDL_MOUSEMOTION:
            // Motion comes with no button held too, so the gesture is also told of moves outside a
            // press.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                gesture_.move(kMouse, fromPoints(event.motion.x, event.motion.y),
                              window_.uiScale());
            }
            return Outcome::None;
        case SDL_MOUSEBUTTONUP:
            // The same test as for the button going down, so a press that was passed on gets its
            // release under the same id.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                gesture_.up(kMouse, fromPoints(event.button.x, event.button.y));
            }
            return Outcome::None;
        case SDL_FINGERDOWN: {
            // SDL counts the fingers on the device, this one included: alone, it means that a
            // finger still held here lost its up (a device SDL does not know counts none).
            const bool first =
                !gesture_.held() || SDL_GetNumTouchFingers(event.tfinger.touchId) == 1;
            // With one finger held and a second landing, the device counts 2 and first is false;
            // if it counts 1, the held finger is stale and this one starts afresh.
            gesture_.down(event.tfinger.fingerId, fromFinger(event.tfinger.x, event.tfinger.y),
                          first);
            return Outcome::None;
        }
        // The finger's id ties its moves and its release to the down that began them, which keeps
        // several fingers apart.
        case SDL_FINGERMOTION:
            gesture_.move(event.tfinger.fingerId, fromFinger(event.tfinger.x, event.tfinger.y),
                          window_.uiScale());
            return Outcome::None;
        case SDL_FINGERUP:
            gesture_.up(event.tfinger.fingerId, fromFinger(event.tfinger.x, event.tfinger.y));
            return Outcome::None;
        default:
            return Outcome::None;
    }
}

}  // namespace sdl
