#pragma once
// Paints the scene's draw list (see SceneWalk) on the page's canvas: each item's rectangles
// from its raster (offscreen canvases made by CanvasRasteriser and kept) or in plain colour,
// cut to its clip; a frame paints again only where something changed (see FrameDamage).

#include <cstdint>
#include <optional>

#include "frontend/core/DrawList.h"
#include "frontend/core/FrameDamage.h"
#include "frontend/core/SceneWalk.h"
#include "frontend/web/CanvasRasteriser.h"
#include "platform/Scene.h"

namespace web {

class CanvasRenderer {
  public:
    /// Draws `scene` over the page's canvas, whose pixel size must be the scene's screen size.
    void draw(const engine::Scene& scene);

    /// Pictures and texts rasterised so far.
    std::uint64_t rasterisations() const { return walk_.rasterisations(); }

  private:
    /// Clips to `clip`, or not at all.
    void clipTo(const std::optional<frontend::PixelBox>& clip);

    CanvasRasteriser rasteriser_;
    frontend::SceneWalk walk_{rasteriser_};
    std::optional<frontend::PixelBox> clip_;
    frontend::FrameDamage damage_;
};

}  // namespace web
