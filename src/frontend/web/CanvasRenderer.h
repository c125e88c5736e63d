#pragma once
// Draws the scene graph on the page's canvas: every object active in the hierarchy in the
// scene's draw order, each with its world transform. Pictures and texts are rasterised once
// per raster-scale class into offscreen canvases and kept (see RasterCache).

#include <cstdint>
#include <optional>
#include <string>

#include "frontend/web/RasterCache.h"
#include "platform/Affine2.h"
#include "platform/Scene.h"

namespace web {

class CanvasRenderer {
  public:
    /// Longest side of a raster, pixels (what every browser's canvas allows).
    static constexpr int kMaxSide = 4096;

    /// Draws `scene` over the page's canvas, whose pixel size must be the scene's screen size.
    void draw(const engine::Scene& scene);

    /// Pictures and texts rasterised so far.
    std::uint64_t rasterisations() const { return rasterisations_; }

  private:
    using Affine2 = engine::Affine2;
    struct Box {
        float x0, y0, x1, y1;  ///< pixels, y down
        friend bool operator==(const Box&, const Box&) = default;
    };

    void drawObject(const engine::SceneObject& object);
    void drawImage(const engine::SceneObject& object, const Affine2& toPixels);
    void drawText(const engine::SceneObject& object, const Affine2& toPixels);
    void drawParticles(const engine::SceneObject& object, const Affine2& toPixels);
    /// The raster of `picture` for `wantedScale` pixels per picture unit.
    const RasterCache::Entry* pictureRaster(const engine::Picture& picture, float wantedScale);
    /// Draws a raster over the local rectangle centred on the origin of `size` (y up).
    static void drawRaster(const RasterCache::Entry& raster, const Affine2& toPixels,
                           engine::Vec2 centre, engine::Vec2 size, engine::Color tint);
    /// Clips to the viewports of the scroll views above `object`.
    void clipFor(const engine::SceneObject& object);

    RasterCache cache_;
    Affine2 view_;  // world to canvas pixels (y down)
    float screenPixels_ = 1;
    std::optional<Box> clip_;
    std::uint64_t rasterisations_ = 0;
};

}  // namespace web
