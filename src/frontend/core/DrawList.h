#pragma once
// One frame of the scene as the front ends paint it and the headless dump measures it: where
// each object that shows something or takes a press lies, and, in painting order, the
// rectangles of rasters (or of plain colour) that show. The window and the page paint the
// items; the dump reads the placements, so its rectangles are the ones the painting uses.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "frontend/core/RasterMaker.h"
#include "platform/Affine2.h"
#include "platform/Painter.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace frontend {

/// A rectangle of screen pixels, from the top-left corner, y down.
struct PixelBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// Where an object lies.
struct Placement {
    const engine::SceneObject* object = nullptr;
    engine::Affine2 world;     ///< its local units to world units (its world matrix)
    engine::Affine2 toPixels;  ///< its local units (y up) to screen pixels (y down)
};

/// A rectangle of an object's local units (y up) that a raster is stretched over (or that is
/// filled), multiplied by `tint`.
struct Sprite {
    engine::Vec2 min, max;
    engine::Color tint;
};

/// What one object paints of one part: sprites of one raster, or of plain colour.
struct DrawItem {
    std::size_t placement = 0;       ///< its object's, in DrawList::placements
    const Raster* raster = nullptr;  ///< nullptr: the sprites are filled with their tint
    bool opaque = false;             ///< hides what lies under it: no blending needed
    std::optional<PixelBox> clip;    ///< what shows of it: the scroll views' viewports
    std::size_t firstSprite = 0, spriteCount = 0;
};

struct DrawList {
    int width = 0, height = 0;  ///< the screen, pixels
    engine::Affine2 view;       ///< world units to screen pixels (y down)
    /// Every object active in the hierarchy with an image, a text, particles or a button,
    /// in draw order.
    std::vector<Placement> placements;
    /// How many placements lie under the topmost that hides the whole screen (an opaque
    /// picture over all of it: the splash over the table): nothing of them shows.
    std::size_t covered = 0;
    std::vector<DrawItem> items;  ///< in painting order
    std::vector<Sprite> sprites;

    /// Places the objects of `scene` as it stands, and empties the items.
    void place(const engine::Scene& scene);
    std::span<const Sprite> spritesOf(const DrawItem& item) const {
        return {sprites.data() + item.firstSprite, item.spriteCount};
    }
};

}  // namespace frontend
