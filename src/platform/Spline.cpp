/*
 * Pads the control points to at least four, samples every segment into a table of cumulative
 * lengths, and reads that table backwards to turn a share of the total length into a segment and a
 * position within it. The constructor fills both vectors once and at() only reads them. An empty
 * list leaves both empty, and at() then returns a default point.
 */
#include "platform/Spline.h"

#include <algorithm>

namespace engine {

Spline::Spline(std::vector<Vec2> points) : points_(std::move(points)) {
    if (points_.empty()) return;
    // Two points A, B become A, A, B, B, which is one segment; three become A, A, B, C, C, which
    // is two.
    if (points_.size() < 4) {
        points_.insert(points_.begin(), points_.front());
        points_.push_back(points_.back());
    }
    while (points_.size() < 4) points_.push_back(points_.back());  // a single point
    // Sample the curve to measure it, so that at() can walk it at even speed.
    const std::size_t segments = points_.size() - 3;
    lengths_.reserve(segments * kSamplesPerSegment + 1);
    lengths_.push_back(0);
    Vec2 previous = segmentPoint(0, 0);
    for (std::size_t s = 0; s < segments; ++s) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const Vec2 p = segmentPoint(s, static_cast<float>(i) / kSamplesPerSegment);
            lengths_.push_back(lengths_.back() + (p - previous).length());
            previous = p;
        }
    }
}

Vec2 Spline::segmentPoint(std::size_t segment, float u) const {
    // The curve passes through its control points; return them exactly at the joints.
    if (u <= 0) return points_[segment + 1];
    if (u >= 1) return points_[segment + 2];
    const Vec2 p0 = points_[segment], p1 = points_[segment + 1], p2 = points_[segment + 2],
               p3 = points_[segment + 3];
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2 * p1) + (p2 - p0) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u2 +
                   (3 * p1 - p0 - 3 * p2 + p3) * u3);
}

Vec2 Spline::at(float t) const {
    if (points_.empty()) return {};
    t = std::clamp(t, 0.0f, 1.0f);
    const float total = lengths_.back();
    const std::size_t samples = lengths_.size() - 1;
    float sample;  // position in samples along the curve
    // All samples coincide, so there is no length to divide by.
    if (total <= 0) {
        sample = t * static_cast<float>(samples);
    } else {
        const float wanted = t * total;
        // With lengths 0, 1, 3 and 2 wanted, i is 2 and within is 0.5, so sample is 1.5. At t = 0
        // the search finds index 0, which is raised to 1 to keep i - 1 valid.
        const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
        const auto i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - lengths_.begin()));
        const float span = lengths_[i] - lengths_[i - 1];
        const float within = span > 0 ? (wanted - lengths_[i - 1]) / span : 0;
        sample = static_cast<float>(i - 1) + std::clamp(within, 0.0f, 1.0f);
    }
    const float perSegment = kSamplesPerSegment;
    const std::size_t segments = points_.size() - 3;
    auto segment = static_cast<std::size_t>(sample / perSegment);
    // At t = 1 the division gives the segment count itself; stepping back one makes u 1, the exact
    // end point.
    if (segment >= segments) segment = segments - 1;
    const float u = sample / perSegment - static_cast<float>(segment);
    return segmentPoint(segment, std::clamp(u, 0.0f, 1.0f));
}

}  // namespace engine
