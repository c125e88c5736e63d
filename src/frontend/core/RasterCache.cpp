/*
 * Keeps the maker's rasters by key and frees them by age and total size. find and insert stamp an
 * entry with frame_, and endFrame and releaseUnused judge its age by that stamp. bytes_ follows
 * each raster kept or freed, so the budget is checked without adding up the entries.
 */
#include "frontend/core/RasterCache.h"

#include <tuple>

namespace frontend {

const Raster* RasterCache::find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.raster;
}

const Raster* RasterCache::insert(const std::string& key, Raster raster) {
    if (!raster.handle) return nullptr;
    Entry& entry = entries_[key];
    // Frees the old raster before the assignment below loses its handle.
    if (entry.raster.handle) release(entry);
    entry = Entry{raster, frame_};
    bytes_ += bytesOf(raster);
    return &entry.raster;
}

template <class Stale>
void RasterCache::releaseWhere(Stale stale) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (stale(it->second)) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void RasterCache::endFrame() {
    // With maxIdle_ at 600, a raster last used in frame 10 survives the end of frame 610 and goes
    // at the end of 611.
    releaseWhere([&](const Entry& e) { return frame_ - e.lastUsed > maxIdle_; });
    while (bytes_ > budget_) {
        // The least recently used goes first (by key among those of the same frame), never
        // one used in this frame.
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.lastUsed >= frame_) continue;
            if (oldest == entries_.end() || std::tie(it->second.lastUsed, it->first) <
                                                std::tie(oldest->second.lastUsed, oldest->first)) {
                oldest = it;
            }
        }
        // All that is left was used in this frame, so the cache may stay above its budget.
        if (oldest == entries_.end()) break;
        release(oldest->second);
        entries_.erase(oldest);
    }
    ++frame_;
}

// Has to come before endFrame: once frame_ has moved on, every entry counts as unused.
void RasterCache::releaseUnused() {
    releaseWhere([&](const Entry& e) { return e.lastUsed < frame_; });
}

void RasterCache::release(const Entry& entry) {
    bytes_ -= bytesOf(entry.raster);
    maker_.release(entry.raster);
}

void RasterCache::clear() {
    for (const auto& [key, entry] : entries_) maker_.release(entry.raster);
    entries_.clear();
    bytes_ = 0;
}

}  // namespace frontend
