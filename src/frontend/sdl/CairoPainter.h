#pragma once
// The window's rasteriser: paints pictures described against engine::Painter onto
// a Cairo context. Text uses the system's DejaVu Sans faces through Cairo's own
// font API, so no other text stack is needed.

#include <cairo.h>

#include "platform/Painter.h"

namespace sdl {

class CairoPainter : public engine::Painter {
  public:
    /// Paints on `context`, which the caller owns and keeps alive; its current
    /// transform maps picture units to pixels.
    explicit CairoPainter(cairo_t* context);

    void moveTo(engine::Point p) override;
    void lineTo(engine::Point p) override;
    void curveTo(engine::Point c1, engine::Point c2, engine::Point end) override;
    /// Degrees from +x growing clockwise on screen (y down); toDegrees < fromDegrees
    /// runs the arc counter-clockwise, which is how a path cuts a hole in a fill.
    void arc(engine::Point centre, float radius, float fromDegrees, float toDegrees) override;
    void closePath() override;
    void rect(float x, float y, float w, float h) override;
    void roundedRect(float x, float y, float w, float h, float radius) override;
    void circle(engine::Point centre, float radius) override;

    void fill(const engine::Paint& paint) override;
    void stroke(const engine::Paint& paint, float width) override;
    void text(const std::string& utf8, engine::Point baseline, float size,
              const engine::Paint& paint, engine::TextAlign align, bool bold) override;

    void save() override;
    void restore() override;
    void translate(float dx, float dy) override;
    void rotate(float degreesClockwise) override;
    void scale(float sx, float sy) override;
    void clip() override;

  private:
    /// Makes `paint` the context's source (a new pattern for gradients).
    void setSource(const engine::Paint& paint);

    cairo_t* cr_;
};

}  // namespace sdl
