#pragma once
// Turns described pictures and texts into SDL textures through Cairo, for the scene walk.
// Each call draws once; keeping the results is the caller's business (see RasterCache). A
// large raster is drawn in horizontal bands on several threads, so a picture's drawing must
// not change shared state (the art layer's drawings only read what they captured).

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <thread>

#include "frontend/core/RasterMaker.h"

namespace sdl {

using frontend::Raster;

/// The texture of a raster the Rasteriser made.
inline SDL_Texture* textureOf(const Raster& raster) {
    return reinterpret_cast<SDL_Texture*>(raster.handle);
}

class Rasteriser : public frontend::RasterMaker {
  public:
    /// Makes textures for `renderer`, which must outlive this.
    explicit Rasteriser(SDL_Renderer* renderer);
    ~Rasteriser();
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;

    /// The picture at `scale` pixels per picture unit, at most maxTextureSize() a side (the
    /// scale shrinks to fit); an empty raster when the picture has no size or cannot be drawn.
    Raster picture(const engine::Picture& picture, float scale) override;
    /// The text's lines in white at `pixelSize`; its colour is the tint it is drawn with.
    Raster text(const engine::Text& text, float pixelSize) override;
    bool textHasColour() const override { return false; }
    /// Destroys the raster's texture.
    void release(const Raster& raster) override;

    int maxTextureSize() const { return maxSide_; }

    /// Rasters of at least this many pixels a thread are drawn in bands on several threads.
    static constexpr long long kBandPixels = 1 << 17;
    /// At most this many bands (threads, the caller's included) for one raster.
    static constexpr unsigned kMaxBands = 8;
    /// Each band at least this many rows.
    static constexpr int kMinBandRows = 32;

  private:
    struct Bands {
        int count = 1;
        int rows = 0;
    };
    /// Draws with `paint` on a cleared surface of that size and makes it a texture; `opaque`
    /// when the drawing leaves no pixel see-through (then no conversion is needed).
    Raster render(int width, int height, bool opaque, const std::function<void(cairo_t*)>& paint);
    /// How a raster of that size is split.
    static Bands bandsFor(int width, int height);
    /// Runs `work` on every band's rows [top, bottom), the bands after the first on threads
    /// of their own; returns when all are done, rethrowing the first band's failure.
    static void inBands(Bands bands, const std::function<void(int top, int bottom)>& work);
    /// Rows [top, bottom) of premultiplied Cairo pixels as straight-alpha ARGB values into
    /// the same rows of `out` (`outPitch` bytes a row).
    static void straighten(const unsigned char* data, int stride, int w, int h, int top, int bottom,
                           unsigned char* out, int outPitch);

    SDL_Renderer* renderer_;
    cairo_surface_t* scratch_;  // for measuring text
    cairo_t* measure_;
    std::thread fontWarmUp_;
    int maxSide_ = 4096;
    bool software_ = false;  // textures live in plain memory, written through a lock
};

}  // namespace sdl
