#pragma once
// The player's fingers as the front ends read them (the mouse, touches, a pen): a press is a
// tap released where it began; moving further makes a drag instead, unless nothing under the
// finger scrolls and it lifts over the button it came down on (a quick tap that slid). Each
// finger taps on its own, so a second finger coming down before the first lifts is a tap of
// its own; one finger drags at a time.

#include <cstdint>
#include <vector>

#include "platform/Engine.h"

namespace frontend {

class Gesture {
  public:
    /// Travel, in points (CSS pixels on the page), beyond which a press becomes a drag.
    static constexpr float kDragThreshold = 10;
    /// A finger's id, as the front end names it (a pointer id, a touch's finger id).
    using Finger = std::int64_t;

    /// Feeds `engine`, which must outlive this.
    explicit Gesture(engine::Engine& engine) : engine_(engine) {}

    /// `finger` came down at `screen` (scene screen pixels: from the bottom-left corner, y
    /// up). `first`: the system says no other finger is down (a mouse, a first touch), so a
    /// finger still held is one whose end never came (a browser may drop an up or a cancel,
    /// as around a reload): it ends there and then, a drag where it began, a tap pressing
    /// nothing.
    void down(Finger finger, engine::Vec2 screen, bool first);
    /// `finger` moved to `screen` on a screen of `pixelsPerPoint`.
    void move(Finger finger, engine::Vec2 screen, float pixelsPerPoint);
    /// `finger` lifted at `screen`: a tap presses what was under the finger when it came
    /// down, and so does a finger that travelled without scrolling anything and lifts over
    /// the button it came down on; a drag ends.
    void up(Finger finger, engine::Vec2 screen);
    /// The system took `finger` away at `screen`: its drag ends, its tap is dropped.
    void cancel(Finger finger, engine::Vec2 screen);
    /// True while a finger is down.
    bool held() const { return !touches_.empty(); }

  private:
    struct Touch {
        Finger finger;
        engine::Vec2 downAt;  // where the finger came down
        bool travelled;       // beyond the drag threshold
        bool drags;           // the drag the engine follows
    };
    std::vector<Touch>::iterator find(Finger finger);
    /// Takes the touch away; a drag ends at `screen`.
    void lift(std::vector<Touch>::iterator touch, engine::Vec2 screen);

    engine::Engine& engine_;
    std::vector<Touch> touches_;  // the fingers down, in the order they came down
};

}  // namespace frontend
