#pragma once
// A Catmull-Rom spline through control points, walked at even speed: the curve runs from
// points[1] to points[n-2]; the first and last points only shape its ends.

#include <vector>

#include "platform/Vec2.h"

namespace engine {

class Spline {
  public:
    /// With fewer than 4 points the end points are doubled so the curve passes through all.
    explicit Spline(std::vector<Vec2> points);
    /// The point at fraction t of the curve's length (t clamped to [0, 1]).
    Vec2 at(float t) const;
    /// Start and end of the curve.
    Vec2 start() const { return at(0); }
    Vec2 end() const { return at(1); }
    bool empty() const { return points_.empty(); }

  private:
    Vec2 segmentPoint(std::size_t segment, float u) const;

    std::vector<Vec2> points_;
    std::vector<float> lengths_;  // cumulative length at the end of each sample
    static constexpr int kSamplesPerSegment = 16;
};

}  // namespace engine
