#pragma once
// The page's pointer (finger, mouse or pen) as the player's finger (see Gesture). Only the
// primary pointer drives (the page passes no other's presses); a new one coming down ends
// what an old one left unfinished.

#include <optional>

#include "frontend/core/Gesture.h"
#include "platform/Engine.h"

namespace web {

class PointerInput {
  public:
    enum class Kind { Down = 0, Move = 1, Up = 2, Cancel = 3 };

    /// Feeds `engine`, which must outlive this.
    explicit PointerInput(engine::Engine& engine) : gesture_(engine) {}

    /// One pointer event of pointer `id` at canvas pixel (x, y) (origin top-left, y down), on
    /// a canvas `density` pixels per CSS pixel and `pixelHeight` pixels tall.
    void handle(Kind kind, int id, float x, float y, float density, int pixelHeight);

  private:
    frontend::Gesture gesture_;
    std::optional<int> pointer_;  // the pointer that drives, while one is down
};

}  // namespace web
