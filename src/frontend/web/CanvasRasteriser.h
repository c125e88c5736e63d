#pragma once
// Turns described pictures and texts into offscreen canvases of the page (rasters, see Js.h),
// for the scene walk. A canvas cannot tint what it draws, only fade and darken it, so a
// text's raster is painted in the text's colour.

#include "frontend/core/RasterMaker.h"

namespace web {

class CanvasRasteriser : public frontend::RasterMaker {
  public:
    /// Longest side of a raster, pixels (what every browser's canvas allows).
    static constexpr int kMaxSide = 4096;

    frontend::Raster picture(const engine::Picture& picture, float scale) override;
    frontend::Raster text(const engine::Text& text, float pixelSize) override;
    bool textHasColour() const override { return true; }
    void release(const frontend::Raster& raster) override;
};

}  // namespace web
