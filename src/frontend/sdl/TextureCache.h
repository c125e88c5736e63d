#pragma once
// Textures by key, with the least recently used ones released when the cache outgrows its
// budget or a texture goes unused for a long while (the clock's text changes every second,
// and every text it showed would otherwise stay for the whole run).

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace sdl {

class TextureCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  ///< pixels
        std::uint64_t lastUsed = 0;
    };

    /// Keeps at most about `budgetBytes` of textures and drops those unused for
    /// `maxIdleFrames` drawn frames.
    explicit TextureCache(std::size_t budgetBytes = std::size_t{192} << 20,
                          std::uint64_t maxIdleFrames = 600)
        : budget_(budgetBytes), maxIdle_(maxIdleFrames) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The entry for `key`, marked as used this frame; nullptr when absent.
    const Entry* find(const std::string& key);
    /// Takes ownership of `texture` (of width x height pixels) under `key`, replacing and
    /// destroying any texture already there. A null texture is not stored.
    const Entry* insert(const std::string& key, SDL_Texture* texture, int width, int height);
    /// Ends a drawn frame: releases stale entries and, beyond the budget, the least recently
    /// used ones (never one used in this frame).
    void endFrame();
    /// Destroys every texture not used in the current frame.
    void releaseUnused();
    /// Destroys every texture.
    void clear();

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

  private:
    void releaseWhere(const std::function<bool(const Entry&)>& stale);
    static std::size_t bytesOf(const Entry& e) {
        return static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height) * 4;
    }

    std::unordered_map<std::string, Entry> entries_;
    std::size_t budget_;
    std::uint64_t maxIdle_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace sdl
