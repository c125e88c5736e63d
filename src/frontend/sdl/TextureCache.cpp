/*
 * Keeps textures by key and stamps each with the frame counter whenever it is found or inserted.
 * The release methods compare those stamps with the counter, which endFrame advances last, and a
 * running byte total follows every change so the budget test needs no scan.
 */
#include "frontend/sdl/TextureCache.h"

#include <algorithm>
#include <vector>

namespace sdl {

const TextureCache::Entry* TextureCache::find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second;
}

const TextureCache::Entry* TextureCache::insert(const std::string& key, SDL_Texture* texture,
                                                int width, int height) {
    if (!texture) return nullptr;
    Entry& entry = entries_[key];
    if (entry.texture) {
        bytes_ -= bytesOf(entry);
        SDL_DestroyTexture(entry.texture);
    }
    entry = Entry{texture, width, height, frame_};
    bytes_ += bytesOf(entry);
    return &entry;
}

void TextureCache::endFrame() {
    // With the default limit of 600, a texture last used in frame 1 goes at the end of frame 602,
    // since 601 exceeds 600.
    releaseWhere([&](const Entry& e) { return frame_ - e.lastUsed > maxIdle_; });
    if (bytes_ > budget_) {
        std::vector<std::pair<std::uint64_t, std::string>> byAge;
        for (const auto& [key, entry] : entries_) {
            // Textures of the current frame are spared, so the total may stay above the budget.
            if (entry.lastUsed < frame_) byAge.emplace_back(entry.lastUsed, key);
        }
        std::sort(byAge.begin(), byAge.end());
        for (const auto& aged : byAge) {
            if (bytes_ <= budget_) break;
            auto it = entries_.find(aged.second);
            bytes_ -= bytesOf(it->second);
            SDL_DestroyTexture(it->second.texture);
            entries_.erase(it);
        }
    }
    ++frame_;
}

// Call this before endFrame: once the counter has moved on, every entry looks unused and would go.
void TextureCache::releaseUnused() {
    releaseWhere([&](const Entry& e) { return e.lastUsed < frame_; });
}

void TextureCache::releaseWhere(const std::function<bool(const Entry&)>& stale) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (stale(it->second)) {
            bytes_ -= bytesOf(it->second);
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::clear() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
    entries_.clear();
    bytes_ = 0;
}

}  // namespace sdl
