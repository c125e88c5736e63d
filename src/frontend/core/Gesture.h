#pragma once
// The player's finger as the front ends read it (the mouse, a touch, a pen): a press is a tap
// released where it began; moving further makes a drag instead. One finger at a time; which
// pointer is the finger is the front end's choice.

#include <optional>

#include "platform/Engine.h"

namespace frontend {

class Gesture {
  public:
    /// Travel, in points (CSS pixels on the page), beyond which a press becomes a drag.
    static constexpr float kDragThreshold = 10;

    /// Feeds `engine`, which must outlive this.
    explicit Gesture(engine::Engine& engine) : engine_(engine) {}

    /// The finger came down at `screen` (scene screen pixels: from the bottom-left corner,
    /// y up). A drag still held is one whose end never came (a browser may drop an up or a
    /// cancel, as around a reload): it ends there and then, where it began.
    void down(engine::Vec2 screen);
    /// The finger moved to `screen` on a screen of `pixelsPerPoint`.
    void move(engine::Vec2 screen, float pixelsPerPoint);
    /// The finger lifted at `screen`: a tap presses what was under the finger when it came
    /// down; a drag ends.
    void up(engine::Vec2 screen);
    /// The system took the finger away at `screen`: a drag ends, a tap is dropped.
    void cancel(engine::Vec2 screen);
    /// True while the finger is down.
    bool held() const { return downAt_.has_value(); }

  private:
    void end();

    engine::Engine& engine_;
    std::optional<engine::Vec2> downAt_;  // where the finger came down, while it is down
    bool dragging_ = false;
};

}  // namespace frontend
