/*
 * Keeps page rasters under string keys and gives them back to the page when they are replaced, sit
 * idle too long or the cache is destroyed.
 */
#include "frontend/web/RasterCache.h"

#include "frontend/web/Js.h"

namespace web {

RasterCache::~RasterCache() {
    for (const auto& [key, entry] : entries_) tp_raster_free(entry.id);
}

const RasterCache::Entry* RasterCache::find(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second;
}

const RasterCache::Entry* RasterCache::insert(const std::string& key, int id, int width,
                                              int height) {
    if (id == 0) return nullptr;
    Entry& entry = entries_[key];
    // A new key starts with id 0, so only a replaced raster is freed.
    if (entry.id != 0) tp_raster_free(entry.id);
    entry = {id, width, height, frame_};
    return &entry;
}

void RasterCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With a limit of 600, a raster last used in frame 1 survives the end of frame 601 and
        // goes at the end of 602.
        if (frame_ - it->second.lastUsed > maxIdle_) {
            tp_raster_free(it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace web
