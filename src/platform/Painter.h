#pragma once
// The drawing surface a picture paints itself on. The art layer describes every
// picture against this interface; only a front end implements it (the window
// rasterises with Cairo), so the game and art never touch a graphics library.

#include <string>
#include <vector>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

struct Point {
    float x = 0, y = 0;
};

/// One stop of a gradient: offset 0..1 along the gradient and its colour.
struct ColorStop {
    float offset = 0;
    Color color;
};

/// A fill: a plain colour, or a linear gradient from `from` to `to`, or a radial
/// gradient centred on `from` with radius `radius`. Coordinates are picture units.
struct Paint {
    enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
    Color color;
    Point from, to;
    float radius = 0;
    std::vector<ColorStop> stops;

    static Paint solid(Color c) { return Paint{Kind::Solid, c, {}, {}, 0, {}}; }
    static Paint linear(Point a, Point b, std::vector<ColorStop> s) {
        return Paint{Kind::Linear, {}, a, b, 0, std::move(s)};
    }
    static Paint radial(Point centre, float r, std::vector<ColorStop> s) {
        return Paint{Kind::Radial, {}, centre, {}, r, std::move(s)};
    }
};

enum class TextAlign { Left, Centre, Right };

/// Vector drawing in picture units: x grows right, y grows DOWN (as on paper),
/// origin at the top-left corner of the picture. The front end scales picture
/// units to pixels, so a picture is crisp at any pixel density.
class Painter {
  public:
    virtual ~Painter() = default;

    // Path building; a path is consumed by fill() or stroke().
    virtual void moveTo(Point p) = 0;
    virtual void lineTo(Point p) = 0;
    virtual void curveTo(Point c1, Point c2, Point end) = 0;
    virtual void arc(Point centre, float radius, float fromDegrees, float toDegrees) = 0;
    virtual void closePath() = 0;
    virtual void rect(float x, float y, float w, float h) = 0;
    virtual void roundedRect(float x, float y, float w, float h, float radius) = 0;
    virtual void circle(Point centre, float radius) = 0;

    virtual void fill(const Paint& paint) = 0;
    virtual void stroke(const Paint& paint, float width) = 0;

    /// Draws one line of text with its baseline at `baseline`; `bold` picks the bold face.
    virtual void text(const std::string& utf8, Point baseline, float size, const Paint& paint,
                      TextAlign align = TextAlign::Left, bool bold = false) = 0;

    // Transform stack (save/restore also keep clipping).
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void translate(float dx, float dy) = 0;
    virtual void rotate(float degreesClockwise) = 0;
    virtual void scale(float sx, float sy) = 0;
    /// Clips further drawing to the current path (consumed).
    virtual void clip() = 0;
};

}  // namespace engine
