/*
 * Keeps a short list of single-colour textures, looked up by colour and made on demand, and owns
 * every one until it is replaced, pushed out or the list is destroyed.
 */
#include "frontend/sdl/ColourStrips.h"

#include <algorithm>

namespace sdl {

ColourStrips::~ColourStrips() {
    for (const Strip& strip : strips_) SDL_DestroyTexture(strip.texture);
}

SDL_Texture* ColourStrips::of(SDL_Color colour, int width) {
    // Alpha is left out of the match because a strip has none: fills of one colour at different
    // strengths share a strip.
    auto same = [colour](const Strip& strip) {
        return strip.colour.r == colour.r && strip.colour.g == colour.g &&
               strip.colour.b == colour.b;
    };
    auto found = std::find_if(strips_.begin(), strips_.end(), same);
    if (found != strips_.end() && found->width >= width) return found->texture;
    if (found != strips_.end()) {  // the screen has grown wider
        SDL_DestroyTexture(found->texture);
        strips_.erase(found);
    }
    // New strips go to the back and reuse does not move them, so the front is the oldest made. A
    // returned texture may be destroyed by a later call, so use it before asking again.
    if (strips_.size() >= kMax) {
        SDL_DestroyTexture(strips_.front().texture);
        strips_.erase(strips_.begin());
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                             SDL_TEXTUREACCESS_STREAMING, width, kRows);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    // Red 255, green 128, blue 0 packs to 0xFF8000.
    const Uint32 pixel = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
    for (int y = 0; y < kRows; ++y) {
        // The pitch is in bytes and may exceed width * 4, so rows are stepped in bytes.
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(pixels) + y * pitch);
        std::fill(row, row + width, pixel);
    }
    SDL_UnlockTexture(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    strips_.push_back({colour, texture, width});
    return texture;
}

}  // namespace sdl
