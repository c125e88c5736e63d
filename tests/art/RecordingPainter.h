/*
 * Path calls run their points through the current transform and grow one pending box; fill, stroke
 * and clip use that box and then reset it, so a shape must be built before the call that paints
 * it. Transform and clip sit together on a stack of states that save copies and restore drops. A
 * point keeps the transform it was added under, even if that changes before the fill. Shapes are
 * kept only as upright bounding boxes, so a rotated or curved one may seem larger than it is.
 */
#pragma once
// A painter that draws nothing and remembers what it was asked to draw: how many
// fills, strokes and texts, with which paints, and where on the picture (after the
// transform and clip), so tests can check pictures without a rasteriser.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Painter.h"

// Starts inside out, with left above right, so the first point added sets all four sides. Boxes
// that don't meet also intersect to an inside-out one, which empty() reports. A single point has
// left equal to right and is not empty.
struct Extent {
    float left = std::numeric_limits<float>::infinity();
    float top = std::numeric_limits<float>::infinity();
    float right = -std::numeric_limits<float>::infinity();
    float bottom = -std::numeric_limits<float>::infinity();
    bool empty() const { return left > right || top > bottom; }
    void add(engine::Point p) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    void add(const Extent& e) {
        // The infinite corners of an untouched box would otherwise stretch this one over
        // everything.
        if (e.empty()) return;
        add(engine::Point{e.left, e.top});
        add(engine::Point{e.right, e.bottom});
    }
    Extent intersect(const Extent& e) const {
        Extent r;
        r.left = std::max(left, e.left);
        r.top = std::max(top, e.top);
        r.right = std::min(right, e.right);
        r.bottom = std::min(bottom, e.bottom);
        return r;
    }
};

struct RecordedText {
    std::string text;
    float size;              ///< font size after the transform's vertical scale
    engine::Point baseline;  ///< the baseline point after the transform
    engine::Paint paint;
    bool bold;
};

class RecordingPainter : public engine::Painter {
  public:
    int fills = 0, strokes = 0, clips = 0, unbalancedRestores = 0;
    std::vector<engine::Paint> filled;  ///< paint of every fill, in order
    std::vector<Extent> filledAt;       ///< where each of those fills lies, clipped
    std::vector<RecordedText> texts;
    Extent painted;  ///< everything filled or stroked, clipped, in picture units

    // The base state is not counted, so 0 means no save is still open. A restore too many also
    // leaves 0 and shows only in unbalancedRestores.
    int depth() const { return static_cast<int>(stack_.size()) - 1; }

    void moveTo(engine::Point p) override { addPoint(p); }
    void lineTo(engine::Point p) override { addPoint(p); }
    void curveTo(engine::Point c1, engine::Point c2, engine::Point end) override {
        addPoint(c1);  // the hull of a Bezier contains it
        addPoint(c2);
        addPoint(end);
    }
    void arc(engine::Point c, float r, float, float) override {
        // The angles are ignored: even a quarter arc claims the box of its whole circle.
        addBox(c.x - r, c.y - r, c.x + r, c.y + r);
    }
    void closePath() override {}
    void rect(float x, float y, float w, float h) override { addBox(x, y, x + w, y + h); }
    void roundedRect(float x, float y, float w, float h, float) override {
        addBox(x, y, x + w, y + h);
    }
    void circle(engine::Point c, float r) override { addBox(c.x - r, c.y - r, c.x + r, c.y + r); }

    void fill(const engine::Paint& paint) override {
        ++fills;
        filled.push_back(paint);
        // Stays in step with `filled`: a fill with no path, or one wholly clipped away, still adds
        // an entry, an empty one.
        filledAt.push_back(path_.intersect(top().clip));
        consume(0);
    }
    void stroke(const engine::Paint&, float width) override {
        ++strokes;
        // Half the line lies on each side of the path: width 4 under scale(2, 2) grows the box by
        // 4 / 2 * 2 = 4.
        consume(width / 2 * top().scale());
    }
    void text(const std::string& utf8, engine::Point baseline, float size,
              const engine::Paint& paint, engine::TextAlign, bool bold) override {
        texts.push_back({utf8, size * top().scaleY(), top().apply(baseline), paint, bold});
        // Only the baseline point counts towards `painted`, not the letters' extent; a point
        // outside the clip gives an empty box, which add() skips.
        Extent e;
        e.add(top().apply(baseline));
        painted.add(e.intersect(top().clip));
    }

    void save() override { stack_.push_back(top()); }
    void restore() override {
        // The base state is never popped, so top() has a state to return.
        if (stack_.size() > 1) {
            stack_.pop_back();
        } else {
            ++unbalancedRestores;
        }
    }
    void translate(float dx, float dy) override {
        State& s = top();
        // The step is taken along the current axes: after scale(2, 2), translate(3, 0) moves the
        // origin by 6.
        s.e += s.a * dx + s.c * dy;
        s.f += s.b * dx + s.d * dy;
    }
    void rotate(float degrees) override {
        const float r = degrees * std::numbers::pi_v<float> / 180;
        const float cs = std::cos(r), sn = std::sin(r);
        State& s = top();
        // All four are worked out from the old values before any is stored, since c needs the old
        // a. Turning the identity by 90 gives about a=0, b=1, c=-1, d=0, so (1, 0) lands on (0,
        // 1).
        const float a = s.a * cs + s.c * sn, b = s.b * cs + s.d * sn;
        const float c = -s.a * sn + s.c * cs, d = -s.b * sn + s.d * cs;
        s.a = a, s.b = b, s.c = c, s.d = d;
    }
    void scale(float sx, float sy) override {
        State& s = top();
        s.a *= sx, s.b *= sx, s.c *= sy, s.d *= sy;
    }
    void clip() override {
        ++clips;
        // A clip can only shrink the one before it; restore() brings the wider one back.
        top().clip = top().clip.intersect(path_);
        path_ = Extent{};
    }

  private:
    struct State {
        float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + c y + e, y' = b x + d y + f
        Extent clip{-1e9f, -1e9f, 1e9f, 1e9f};
        engine::Point apply(engine::Point p) const {
            return {a * p.x + c * p.y + e, b * p.x + d * p.y + f};
        }
        // The square root of the area factor, one figure for uneven scales: scale(4, 1) gives 2. A
        // mirrored transform still gives a positive value.
        float scale() const { return std::sqrt(std::abs(a * d - b * c)); }
        float scaleY() const { return std::hypot(c, d); }
    };
    State& top() { return stack_.back(); }
    void addPoint(engine::Point p) { path_.add(top().apply(p)); }
    void addBox(float x0, float y0, float x1, float y1) {
        // All four corners are needed, as under a rotation any of them may be the outermost.
        for (engine::Point p : {engine::Point{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) addPoint(p);
    }
    void consume(float grow) {
        if (!path_.empty()) {
            path_.left -= grow, path_.top -= grow, path_.right += grow, path_.bottom += grow;
            // Clipped after growing, so a stroke's outer half is cut at the clip's edge too.
            painted.add(path_.intersect(top().clip));
        }
        path_ = Extent{};
    }

    std::vector<State> stack_ = std::vector<State>(1);
    Extent path_;
};
