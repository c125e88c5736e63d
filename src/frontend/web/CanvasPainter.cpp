/*
 * Turns the painter's interface into tp_ calls, converting angles from degrees to radians on the
 * way. Path calls only add to the current path; fill and stroke set their paint through usePaint
 * and then act on that path. The class keeps no state of its own: path, paint, transform and clip
 * live behind the tp_ functions, so the order of calls decides the result.
 */
#include "frontend/web/CanvasPainter.h"

#include <algorithm>
#include <numbers>

#include "frontend/web/Js.h"

namespace web {

namespace {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

void CanvasPainter::moveTo(engine::Point p) {
    tp_move_to(p.x, p.y);
}

void CanvasPainter::lineTo(engine::Point p) {
    tp_line_to(p.x, p.y);
}

void CanvasPainter::curveTo(engine::Point c1, engine::Point c2, engine::Point end) {
    tp_curve_to(c1.x, c1.y, c2.x, c2.y, end.x, end.y);
}

void CanvasPainter::arc(engine::Point centre, float radius, float fromDegrees, float toDegrees) {
    // Angles grow clockwise on screen (y points down); a decreasing pair runs the other way.
    tp_arc(centre.x, centre.y, radius, radians(fromDegrees), radians(toDegrees),
           toDegrees < fromDegrees ? 1 : 0);
}

void CanvasPainter::closePath() {
    tp_close_path();
}

void CanvasPainter::rect(float x, float y, float w, float h) {
    tp_rect(x, y, w, h);
}

void CanvasPainter::roundedRect(float x, float y, float w, float h, float radius) {
    // The radius is held to half the shorter side: a 100 x 40 box asked for radius 30 gets 20,
    // which makes its short sides half circles. A negative radius becomes 0.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    const float half = std::numbers::pi_v<float> / 2;
    // A sub-path of its own: start on its first arc, not joined to the last point.
    tp_move_to(x + w - r, y);
    // Four clockwise quarter turns from the top right corner. The canvas joins each arc to the end
    // of the one before with a straight line, which draws the sides, so their order matters.
    tp_arc(x + w - r, y + r, r, -half, 0, 0);
    tp_arc(x + w - r, y + h - r, r, 0, half, 0);
    tp_arc(x + r, y + h - r, r, half, 2 * half, 0);
    tp_arc(x + r, y + r, r, 2 * half, 3 * half, 0);
    tp_close_path();
}

void CanvasPainter::circle(engine::Point centre, float radius) {
    // Starts at angle 0, where the arc begins, so that no line runs from an earlier sub-path to
    // the circle.
    tp_move_to(centre.x + radius, centre.y);
    tp_arc(centre.x, centre.y, radius, 0, 2 * std::numbers::pi_v<float>, 0);
    tp_close_path();
}

void CanvasPainter::usePaint(const engine::Paint& paint) {
    if (paint.kind == engine::Paint::Kind::Solid || paint.stops.empty()) {
        // A gradient without stops has no colour to show and paints fully transparent.
        const engine::Color c =
            paint.kind == engine::Paint::Kind::Solid ? paint.color : engine::Color{0, 0, 0, 0};
        tp_paint_solid(c.r, c.g, c.b, c.a);
        return;
    }
    if (paint.kind == engine::Paint::Kind::Linear) {
        tp_paint_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y);
    } else {
        tp_paint_radial(paint.from.x, paint.from.y, paint.radius);
    }
    // Stops go to the gradient begun just above, so they must follow it.
    for (const engine::ColorStop& stop : paint.stops) {
        tp_paint_stop(stop.offset, stop.color.r, stop.color.g, stop.color.b, stop.color.a);
    }
}

void CanvasPainter::fill(const engine::Paint& paint) {
    usePaint(paint);
    tp_fill();
}

void CanvasPainter::stroke(const engine::Paint& paint, float width) {
    usePaint(paint);
    tp_stroke(width);
}

void CanvasPainter::text(const std::string& utf8, engine::Point baseline, float size,
                         const engine::Paint& paint, engine::TextAlign align, bool bold) {
    usePaint(paint);
    // The alignment crosses as the enum's number, so the receiving side depends on the order of
    // TextAlign. The string ends at its first NUL.
    tp_text(utf8.c_str(), baseline.x, baseline.y, size, static_cast<int>(align), bold ? 1 : 0);
}

void CanvasPainter::save() {
    tp_save();
}

void CanvasPainter::restore() {
    tp_restore();
}

void CanvasPainter::translate(float dx, float dy) {
    tp_translate(dx, dy);
}

void CanvasPainter::rotate(float degreesClockwise) {
    tp_rotate(radians(degreesClockwise));
}

void CanvasPainter::scale(float sx, float sy) {
    tp_scale(sx, sy);
}

void CanvasPainter::clip() {
    tp_clip();
}

}  // namespace web
