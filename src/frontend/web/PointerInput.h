#pragma once
// The page's pointer (finger, mouse or pen) as the player's finger: a press is a tap
// released where it began; moving further makes a drag instead. Only the primary pointer
// drives (the page passes no other's presses); a new one coming down ends what an old one
// left unfinished.

#include <optional>

#include "platform/Engine.h"

namespace web {

class PointerInput {
  public:
    enum class Kind { Down = 0, Move = 1, Up = 2, Cancel = 3 };

    /// Feeds `engine`, which must outlive this.
    explicit PointerInput(engine::Engine& engine) : engine_(engine) {}

    /// One pointer event of pointer `id` at canvas pixel (x, y) (origin top-left, y down), on
    /// a canvas `density` pixels per CSS pixel and `pixelHeight` pixels tall.
    void handle(Kind kind, int id, float x, float y, float density, int pixelHeight);

    /// Travel, in CSS pixels, beyond which a press becomes a drag.
    static constexpr float kDragThreshold = 10;

  private:
    engine::Engine& engine_;
    std::optional<int> pointer_;          // the pointer that drives, while one is down
    std::optional<engine::Vec2> downAt_;  // where it came down, scene screen pixels
    bool dragging_ = false;
};

}  // namespace web
