/*
 * Carries out painter calls directly on a Cairo context. Path calls add to the context's current
 * path, and fill, stroke or clip then uses that path up. Transform, clip and line settings live in
 * the context too, so save and restore cover them; the painter itself holds just the pointer.
 */
#include "frontend/sdl/CairoPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sdl {

namespace {

double radians(float degrees) {
    return static_cast<double>(degrees) * std::numbers::pi / 180.0;
}

}  // namespace

CairoPainter::CairoPainter(cairo_t* context) : cr_(context) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    // Winding adds up outline directions, which lets a reversed arc cut a hole: a clockwise outer
    // ring counts 1, a counter-clockwise inner one takes it back to 0, and the middle stays
    // unpainted.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
}

void CairoPainter::moveTo(engine::Point p) {
    cairo_move_to(cr_, p.x, p.y);
}

void CairoPainter::lineTo(engine::Point p) {
    cairo_line_to(cr_, p.x, p.y);
}

void CairoPainter::curveTo(engine::Point c1, engine::Point c2, engine::Point end) {
    cairo_curve_to(cr_, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
}

void CairoPainter::arc(engine::Point centre, float radius, float fromDegrees, float toDegrees) {
    // Angles grow clockwise on screen (y points down); a decreasing pair runs the other way.
    if (toDegrees >= fromDegrees) {
        // cairo_arc raises an end angle below the start by full turns, so a pair such as 90 to 0
        // sent here would sweep 270 degrees clockwise instead of 90 back. If the path has a
        // current point, a straight line joins it to the arc's start.
        cairo_arc(cr_, centre.x, centre.y, radius, radians(fromDegrees), radians(toDegrees));
    } else {
        cairo_arc_negative(cr_, centre.x, centre.y, radius, radians(fromDegrees),
                           radians(toDegrees));
    }
}

void CairoPainter::closePath() {
    cairo_close_path(cr_);
}

void CairoPainter::rect(float x, float y, float w, float h) {
    cairo_rectangle(cr_, x, y, w, h);
}

void CairoPainter::roundedRect(float x, float y, float w, float h, float radius) {
    // Limits the radius to half the shorter side: 100 by 40 with radius 30 gets 20, making the
    // short ends half circles. Width and height must not be negative, as clamp needs an upper
    // bound of at least 0.
    const double r = std::clamp(static_cast<double>(radius), 0.0, std::min(w, h) / 2.0);
    const double half = std::numbers::pi / 2;
    // Drops the current point, otherwise a line would run from the previous shape to the first
    // corner. The arcs then go clockwise from the top right, and Cairo draws the straight edges
    // between them.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -half, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, half);
    cairo_arc(cr_, x + r, y + h - r, r, half, 2 * half);
    cairo_arc(cr_, x + r, y + r, r, 2 * half, 3 * half);
    cairo_close_path(cr_);
}

void CairoPainter::circle(engine::Point centre, float radius) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
    cairo_close_path(cr_);
}

void CairoPainter::setSource(const engine::Paint& paint) {
    // A gradient without stops paints fully transparent, so the fill or stroke that follows still
    // uses up the path.
    if (paint.kind == engine::Paint::Kind::Solid || paint.stops.empty()) {
        const engine::Color c =
            paint.kind == engine::Paint::Kind::Solid ? paint.color : engine::Color{0, 0, 0, 0};
        cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
        return;
    }
    // A radial gradient grows from a circle of radius 0 at `from`, so offset 0 is the centre and
    // offset 1 lies at `radius`; `to` plays no part.
    cairo_pattern_t* pattern =
        paint.kind == engine::Paint::Kind::Linear
            ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
            : cairo_pattern_create_radial(paint.from.x, paint.from.y, 0, paint.from.x, paint.from.y,
                                          paint.radius);
    for (const engine::ColorStop& stop : paint.stops) {
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.color.r, stop.color.g,
                                          stop.color.b, stop.color.a);
    }
    // Cairo fixes the pattern to the transform in force now, so translate, rotate and scale must
    // come before the fill or stroke they should affect.
    cairo_set_source(cr_, pattern);
    cairo_pattern_destroy(pattern);  // the context keeps its own reference
}

void CairoPainter::fill(const engine::Paint& paint) {
    setSource(paint);
    // Clears the path, so filling and then outlining a shape means building it twice.
    cairo_fill(cr_);
}

void CairoPainter::stroke(const engine::Paint& paint, float width) {
    setSource(paint);
    // The width is in picture units and grows with the current scale.
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void CairoPainter::text(const std::string& utf8, engine::Point baseline, float size,
                        const engine::Paint& paint, engine::TextAlign align, bool bold) {
    cairo_new_path(cr_);  // text never joins a path under construction
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, utf8.c_str(), &extents);
    // Align on the ink, not the advance, so a centred "1" sits in the middle.
    double x = baseline.x - extents.x_bearing;
    // With the baseline at x 50, a bearing of 2 and an ink width of 10, the start is 50 - 2 - 5 =
    // 43, so the ink runs from 45 to 55.
    if (align == engine::TextAlign::Centre) x -= extents.width / 2;
    if (align == engine::TextAlign::Right) x -= extents.width;
    cairo_move_to(cr_, x, baseline.y);
    cairo_text_path(cr_, utf8.c_str());
    fill(paint);
}

void CairoPainter::save() {
    // The path is not part of what Cairo saves, and each save needs its matching restore.
    cairo_save(cr_);
}

void CairoPainter::restore() {
    cairo_restore(cr_);
}

void CairoPainter::translate(float dx, float dy) {
    cairo_translate(cr_, dx, dy);
}

void CairoPainter::rotate(float degreesClockwise) {
    cairo_rotate(cr_, radians(degreesClockwise));
}

void CairoPainter::scale(float sx, float sy) {
    cairo_scale(cr_, sx, sy);
}

void CairoPainter::clip() {
    // Narrows the existing clip by the path; an enclosing restore is what widens it again.
    cairo_clip(cr_);
}

}  // namespace sdl
