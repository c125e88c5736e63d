#pragma once
// Turns the scene into a draw list, the one place that decides what the front ends paint:
// every object active in the hierarchy in the scene's draw order, with its world transform
// (rotation, mirrored or flattened scale, tint); for each its picture, text or particles,
// the raster that is painted (one per picture and raster-scale class, made by the back end
// on first use and kept), the box a text's lines take in its rectangle, and the scroll
// views' viewports that clip it. Whatever an opaque picture over the whole screen hides can
// be skipped and rasterised in an idle moment instead.

#include <cstdint>
#include <optional>
#include <string>

#include "frontend/core/DrawList.h"
#include "frontend/core/RasterCache.h"
#include "frontend/core/RasterMaker.h"
#include "platform/Picture.h"

namespace frontend {

class SceneWalk {
  public:
    /// Most screens' worth of pixels one picture's raster may hold.
    static constexpr float kMaxRasterScreens = 2;

    /// What becomes of what an opaque picture over the whole screen hides.
    enum class Covered {
        Skipped,  ///< neither painted nor rasterised (see prepareCovered)
        Painted,  ///< painted as if nothing were over it
    };

    /// Makes rasters with `maker`, which must outlive this.
    explicit SceneWalk(RasterMaker& maker);

    /// The draw list of `scene` as it stands, with the rasters it needs made; valid until
    /// the next walk or prepareCovered.
    const DrawList& walk(const engine::Scene& scene, Covered covered);
    /// Ends a frame once its list is painted: lets go of rasters unused for long or beyond
    /// the budget and, when the cover has gone down (the splash gone from over the table),
    /// of those the frames before used and this one does not.
    void endFrame();
    /// Rasterises what the last walk skipped under a cover (the table under the splash), so
    /// that it is ready when the cover goes; paints nothing. Once per such walk; returns how
    /// many rasters it made.
    std::uint64_t prepareCovered(const engine::Scene& scene);

    /// Pictures and texts rasterised so far.
    std::uint64_t rasterisations() const { return rasterisations_; }
    /// The rasters kept between frames.
    const RasterCache& cache() const { return cache_; }

  private:
    /// Adds what the placed object shows (its particles only when `particles`).
    void add(std::size_t placement, bool particles);
    void addImage(std::size_t placement, const std::optional<PixelBox>& clip);
    void addText(std::size_t placement, const std::optional<PixelBox>& clip);
    void addParticles(std::size_t placement, const std::optional<PixelBox>& clip);
    /// A new item, to which the sprites added next belong.
    DrawItem& addItem(std::size_t placement, const Raster* raster, bool opaque,
                      const std::optional<PixelBox>& clip);
    void addSprite(DrawItem& item, Sprite sprite);
    /// The raster of `picture` for `wantedScale` pixels per picture unit.
    const Raster* pictureRaster(const engine::Picture& picture, float wantedScale);
    /// Keeps a raster just made under `key`.
    const Raster* keep(const std::string& key, Raster raster);
    /// The viewports of the scroll views above `object`, cut to one another.
    std::optional<PixelBox> clipOf(const engine::SceneObject& object) const;

    RasterMaker& maker_;
    RasterCache cache_;
    DrawList list_;
    engine::Picture dot_;  // particles without a picture are this disc, tinted
    std::uint64_t rasterisations_ = 0;
    // The last walk's object hiding the whole screen (compared, never followed) and how many
    // placements came before it; whether those have been prepared since; whether the cover
    // went down at that walk.
    const engine::SceneObject* cover_ = nullptr;
    std::size_t coveredCount_ = 0;
    bool hidden_ = false;
    bool uncovered_ = false;
};

}  // namespace frontend
