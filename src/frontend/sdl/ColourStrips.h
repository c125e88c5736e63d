#pragma once
// Strips of plain colour for the software renderer, which blends a filled rectangle a pixel at
// a time, several times slower than a texture without alpha faded as a whole: a see-through
// fill (a backdrop dimming the screen) is copied from a strip of its colour, row band by row
// band.

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace sdl {

class ColourStrips {
  public:
    /// Rows of a strip, and most colours kept.
    static constexpr int kRows = 64;
    static constexpr std::size_t kMax = 8;

    /// Makes strips for `renderer`, which must outlive this.
    explicit ColourStrips(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ColourStrips();
    ColourStrips(const ColourStrips&) = delete;
    ColourStrips& operator=(const ColourStrips&) = delete;

    /// A texture without alpha of kRows rows of `colour`, at least `width` wide, set to blend;
    /// null where it cannot be made.
    SDL_Texture* of(SDL_Color colour, int width);

  private:
    struct Strip {
        SDL_Color colour;
        SDL_Texture* texture;
        int width;
    };
    SDL_Renderer* renderer_;
    std::vector<Strip> strips_;
};

}  // namespace sdl
