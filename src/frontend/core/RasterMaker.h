#pragma once
// What the scene walk asks of a back end: rasters of pictures and texts on the back end's
// own surfaces (textures, offscreen canvases), and letting them go. The walk decides which
// raster to make, at which size, and keeps them (RasterCache).

#include <cstdint>

#include "platform/Picture.h"
#include "platform/Text.h"

namespace frontend {

/// A raster a back end made: its own handle for it (0 for none) and its size in pixels.
struct Raster {
    std::uintptr_t handle = 0;
    int width = 0, height = 0;
};

class RasterMaker {
  public:
    virtual ~RasterMaker() = default;

    /// `picture` stretched over a raster of `scale` pixels a picture unit (fewer when that
    /// would pass the back end's largest raster); no raster when it cannot be drawn.
    virtual Raster picture(const engine::Picture& picture, float scale) = 0;
    /// The lines of `text` at `pixelSize` placed as TextLayout says: white, to be tinted, or
    /// in the text's colour where the back end cannot tint (textHasColour). No raster when
    /// it cannot be drawn (under a pixel high).
    virtual Raster text(const engine::Text& text, float pixelSize) = 0;
    /// True when the back end cannot tint a raster as it paints it (a canvas can only fade
    /// and darken one), so a text's raster carries the text's colour.
    virtual bool textHasColour() const = 0;
    /// Frees a raster this made.
    virtual void release(const Raster& raster) = 0;
};

}  // namespace frontend
