#pragma once
// Hands SDL's events to the engine: the mouse and every finger as the player's fingers (see
// Gesture), the keys the game plays by (Escape and the phone's back key being the back key),
// window focus and close as the application's focus and quit.

#include <SDL.h>

#include <optional>

#include "frontend/core/Gesture.h"
#include "frontend/sdl/Window.h"
#include "platform/Engine.h"
#include "platform/KeyPress.h"

namespace sdl {

class InputBridge {
  public:
    /// What the loop must do after an event.
    enum class Outcome { None, Redraw, Quit };

    /// Feeds `engine`; both must outlive this.
    InputBridge(engine::Engine& engine, const Window& window)
        : engine_(engine), window_(window), gesture_(engine) {}

    /// Hands one event to the engine.
    Outcome handle(const SDL_Event& event);

    /// A point in window points (origin top-left, y down) as a scene screen point (pixels,
    /// origin bottom-left, y up) for a window `density` pixels per point and `pixelHeight`
    /// pixels tall.
    static engine::Vec2 toScreen(float x, float y, float density, int pixelHeight);

    /// The game's key for an SDL key press; empty for keys the game does not use and for
    /// repeats of keys that must not repeat.
    static std::optional<engine::KeyPress> toKey(const SDL_KeyboardEvent& key);

  private:
    engine::Vec2 fromPoints(int x, int y) const;
    engine::Vec2 fromFinger(float x, float y) const;

    /// The mouse's finger id, beside the ids SDL gives touch fingers.
    static constexpr frontend::Gesture::Finger kMouse = -1;

    engine::Engine& engine_;
    const Window& window_;
    frontend::Gesture gesture_;
};

}  // namespace sdl
