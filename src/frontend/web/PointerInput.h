#pragma once
// The page's pointers (fingers, a mouse or a pen) as the player's fingers (see Gesture): every
// pointer taps on its own, so a quick player's second finger is not lost; the primary one
// coming down (no other is down) ends what an old one left unfinished.

#include "frontend/core/Gesture.h"
#include "platform/Engine.h"

namespace web {

class PointerInput {
  public:
    enum class Kind { Down = 0, Move = 1, Up = 2, Cancel = 3 };

    /// Feeds `engine`, which must outlive this.
    explicit PointerInput(engine::Engine& engine) : gesture_(engine) {}

    /// One pointer event of pointer `id` at canvas pixel (x, y) (origin top-left, y down), on
    /// a canvas `density` pixels per CSS pixel and `pixelHeight` pixels tall; `primary` is the
    /// browser's word that no other pointer is down as it comes down.
    void handle(Kind kind, int id, float x, float y, float density, int pixelHeight, bool primary);

  private:
    frontend::Gesture gesture_;
};

}  // namespace web
