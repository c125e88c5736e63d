#pragma once
// Game time. Only the caller advances it (the front end feeds real or simulated frame
// times); nothing here reads the wall clock.

#include <cmath>
#include <cstdint>

namespace engine {

class Clock {
  public:
    /// Tolerance for "at or after" comparisons of game times, so that 30 frames of 1/60 s
    /// reach 0.5 s despite rounding.
    static constexpr double kEpsilon = 1e-6;

    /// Seconds of game time since the start.
    double time() const { return time_; }
    /// Seconds the current frame advanced by.
    double deltaTime() const { return delta_; }
    /// Frames advanced so far.
    std::uint64_t frameCount() const { return frames_; }
    /// Starts a new frame dt seconds later; a negative or non-finite dt counts as 0.
    void advance(double dt) {
        delta_ = std::isfinite(dt) && dt > 0 ? dt : 0;
        time_ += delta_;
        ++frames_;
    }

  private:
    double time_ = 0;
    double delta_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
