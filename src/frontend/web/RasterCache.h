#pragma once
// Rasters (offscreen canvases of the page) by key. A raster unused for a while is let go:
// the clock's text changes every second, and every text it showed would otherwise stay.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace web {

class RasterCache {
  public:
    struct Entry {
        int id = 0;                 ///< the raster's id on the page (see Js.h)
        int width = 0, height = 0;  ///< pixels
        std::uint64_t lastUsed = 0;
    };

    /// Drops rasters unused for `maxIdleFrames` drawn frames.
    explicit RasterCache(std::uint64_t maxIdleFrames = 600) : maxIdle_(maxIdleFrames) {}
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    /// The entry for `key`, marked as used this frame; nullptr when absent.
    const Entry* find(const std::string& key);
    /// Takes raster `id` (of width x height pixels) under `key`, freeing any raster already
    /// there; an id of 0 (no raster) is not stored.
    const Entry* insert(const std::string& key, int id, int width, int height);
    /// Ends a drawn frame: frees the rasters that have gone unused too long.
    void endFrame();

    std::size_t size() const { return entries_.size(); }

  private:
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t maxIdle_;
    std::uint64_t frame_ = 1;
};

}  // namespace web
