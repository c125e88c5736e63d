#pragma once
// Turns described pictures and texts into SDL textures through Cairo. Each call draws once;
// keeping the results is the caller's business (see TextureCache).

#include <SDL.h>
#include <cairo.h>

#include <functional>
#include <string>

#include "platform/Painter.h"
#include "platform/Picture.h"

namespace sdl {

/// A texture the caller owns, with its size in pixels.
struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

/// Text drawn white (tinted when drawn) with `pad` pixels of margin on every side around the
/// box of its lines: that box is (width - 2 pad) x (height - 2 pad) pixels.
struct TextRaster : Raster {
    int pad = 0;
};

class Rasteriser {
  public:
    /// Makes textures for `renderer`, which must outlive this.
    explicit Rasteriser(SDL_Renderer* renderer);
    ~Rasteriser();
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;

    /// The picture at `scale` pixels per picture unit, at most maxTextureSize() a side (the
    /// scale shrinks to fit); an empty raster when the picture has no size or cannot be drawn.
    Raster picture(const engine::Picture& picture, float scale);
    /// The lines of `utf8` (split at '\n') at `pixelSize`, aligned within their box as asked.
    TextRaster text(const std::string& utf8, float pixelSize, bool bold, engine::TextAlign align);
    /// The margin text() leaves around the lines at `pixelSize`: room for ink beyond the
    /// font's nominal box (accents, overhanging glyphs).
    static int textPad(float pixelSize) { return static_cast<int>(pixelSize * 0.25f) + 2; }
    /// A white disc `diameter` pixels across (particles without a picture).
    Raster dot(int diameter);

    int maxTextureSize() const { return maxSide_; }

  private:
    /// Draws with `paint` on a cleared surface of that size and uploads it.
    Raster render(int width, int height, const std::function<void(cairo_t*)>& paint);
    /// Copies a premultiplied Cairo surface into a new straight-alpha texture.
    SDL_Texture* upload(cairo_surface_t* surface);

    SDL_Renderer* renderer_;
    cairo_surface_t* scratch_;  // for measuring text
    cairo_t* measure_;
    int maxSide_ = 4096;
};

}  // namespace sdl
