#pragma once
// The painter on a browser canvas: every call goes to the Canvas 2D context of the raster
// being made (see Js.h), so the art draws there exactly as through Cairo in the window.

#include "platform/Painter.h"

namespace web {

class CanvasPainter : public engine::Painter {
  public:
    /// Paints on the raster begun with tp_raster_begin; that raster must stay begun while
    /// this paints.
    CanvasPainter() = default;

    void moveTo(engine::Point p) override;
    void lineTo(engine::Point p) override;
    void curveTo(engine::Point c1, engine::Point c2, engine::Point end) override;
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
    static void usePaint(const engine::Paint& paint);
};

}  // namespace web
