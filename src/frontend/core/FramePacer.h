#pragma once
// When a front end runs the engine's frames and draws them. The scene is drawn only when
// something changed or moves; while nothing does, a frame is due only when the game next
// wants one (a routine's wait, a timed call, a timed per-frame check) and the front end
// sleeps until then or until input comes. The engine is fed the real time between frames,
// so that game time keeps up with an idle sleep, but at most kMaxFrameTime while something
// moves (and no more than that past the time the game wanted its frame), so that a
// stalled window or a tab the browser held back does not jump the game ahead.

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/Engine.h"

namespace frontend {

class FramePacer {
  public:
    /// Longest frame time fed to the engine while something moves, seconds.
    static constexpr double kMaxFrameTime = 0.1;
    /// What secondsUntilDue answers while no frame is due until input comes.
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    /// Paces `engine`, which must outlive this, with frames at least `interval` seconds apart
    /// (0 where the platform paces them, as the browser's animation frames do).
    FramePacer(engine::Engine& engine, double interval) : engine_(engine), interval_(interval) {}

    /// Counts time from `now` (seconds on the front end's clock): the first frame is due at
    /// once and is fed `firstFrameTime`.
    void start(double now, double firstFrameTime) { lastFrame_ = now - firstFrameTime; }
    /// True while the screen does not show the scene as it stands: the scene changed since
    /// it was drawn, something moves, or a redraw was asked for.
    bool changed() const;
    /// Asks for a drawing at the next frame (the screen was shown, exposed or resized).
    void redraw() { redraw_ = true; }
    /// Seconds from `now` until the next frame is due (0: now; kNever: not before input):
    /// the interval while the scene is `drawing`, else the game's next wanted time or game
    /// time `alsoAt` (kMaxFrameTime while something moves unseen); never back to back (a routine that looks every frame gets frames at
    /// the interval).
    double secondsUntilDue(double now, bool drawing,
                           std::optional<double> alsoAt = std::nullopt) const;
    /// Runs the engine's frame at `now`, fed the time since the last one (see above).
    void runFrame(double now);
    /// Input is about to reach the game: after an idle sleep a frame brings game time up to
    /// `now` first, so that the input meets the game as it stands at the time it came. True
    /// when it ran one: the frame that answers the input may follow at once.
    bool catchUp(double now);
    /// Notes that the screen now shows the scene as it stands.
    void drawn();

    std::uint64_t framesRun() const { return framesRun_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

  private:
    /// The game time the next frame is fed, `elapsed` seconds after the last.
    double frameTime(double elapsed) const;

    engine::Engine& engine_;
    double interval_;
    double lastFrame_ = 0;
    bool redraw_ = true;
    std::uint64_t drawnRevision_ = 0;
    std::uint64_t framesRun_ = 0;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace frontend
