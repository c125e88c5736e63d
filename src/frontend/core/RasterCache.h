#pragma once
// Rasters by key, with the least recently used ones let go when the cache outgrows its
// budget or a raster goes unused for a long while (the clock's text changes every second,
// and every text it showed would otherwise stay for the whole run).

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "frontend/core/RasterMaker.h"

namespace frontend {

class RasterCache {
  public:
    /// Keeps rasters that `maker` (which must outlive this) made and lets it free them: at
    /// most about `budgetBytes` of them, none unused for `maxIdleFrames` drawn frames.
    explicit RasterCache(RasterMaker& maker, std::size_t budgetBytes = std::size_t{192} << 20,
                         std::uint64_t maxIdleFrames = 600)
        : maker_(maker), budget_(budgetBytes), maxIdle_(maxIdleFrames) {}
    ~RasterCache() { clear(); }
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    /// The raster kept under `key`, marked as used this frame; nullptr when absent. It stays
    /// valid until the next endFrame, releaseUnused or clear.
    const Raster* find(const std::string& key);
    /// Keeps `raster` under `key`, freeing any raster already there. No raster (a null
    /// handle) is not kept: nullptr.
    const Raster* insert(const std::string& key, Raster raster);
    /// Ends a drawn frame: frees stale rasters and, beyond the budget, the least recently
    /// used ones (never one used in this frame).
    void endFrame();
    /// Frees every raster not used in the current frame.
    void releaseUnused();
    /// Frees every raster.
    void clear();

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

  private:
    struct Entry {
        Raster raster;
        std::uint64_t lastUsed = 0;
    };
    /// Frees every raster for which `stale(entry)` holds.
    template <class Stale>
    void releaseWhere(Stale stale);
    void release(const Entry& entry);
    static std::size_t bytesOf(const Raster& r) {
        return static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4;
    }

    RasterMaker& maker_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t budget_;
    std::uint64_t maxIdle_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace frontend
