#pragma once
// Turns described pictures and texts into SDL textures through Cairo, for the scene walk.
// Each call draws once; keeping the results is the caller's business (see RasterCache). A
// large raster is drawn in horizontal bands on several threads, so a picture's drawing must
// not change shared state (the art layer's drawings only read what they captured).

#include <SDL.h>
#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <unordered_map>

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
    /// Destroys the raster's texture and its copies at other sizes.
    void release(const Raster& raster) override;

    int maxTextureSize() const { return maxSide_; }
    /// True when textures live in plain memory and the renderer draws on the CPU.
    bool software() const { return software_; }

    /// The software renderer stretches a texture drawn at another size than its own into
    /// scratch memory on every draw, and modulates it by a tint a pixel at a time. A copy of
    /// `raster` stretched once to exactly `width` x `height` pixels (as the renderer would
    /// stretch it) and multiplied by `tint`, kept while it is drawn, is only blended. A copy
    /// is made at the second time it is asked for, in one frame or the next: a sprite whose
    /// size or tint changes every frame (a panel scaling open, a text fading) is not copied
    /// anew every frame. Null where no copy is made (yet), or not on the software renderer.
    SDL_Texture* sizedCopy(const Raster& raster, int width, int height, SDL_Color tint);
    /// What a sprite of `raster` paints that is not an upright copy of it (a turned card, a
    /// picture cut to the screen), as the renderer paints it: `shape` tells one such drawing
    /// from another at the same size and tint, and `draw` paints it into a cleared texture of
    /// `width` x `height` pixels (the current target while it runs). Made and kept on the
    /// terms of sizedCopy: a sprite that holds still is painted once and then only blended.
    using Shape = std::array<float, 12>;
    SDL_Texture* drawnCopy(const Raster& raster, int width, int height, SDL_Color tint,
                           const Shape& shape, const std::function<void()>& draw);
    /// `raster` stretched to `width` x `height` and multiplied by `tint` now, into the top
    /// left of a scratch texture that the next call overwrites: what a sprite whose size
    /// changes every frame is drawn from, so that the renderer only blends it. Null where it
    /// cannot be made, or not on the software renderer.
    SDL_Texture* stretched(const Raster& raster, int width, int height, SDL_Color tint);
    /// A rectangle of `raster`'s pixels that are all fully opaque, large among those round
    /// its centre (a card's face inside its round corners); empty for a small raster or one
    /// with a see-through centre. Worked out once a raster, on the software renderer.
    SDL_Rect solidPart(const Raster& raster);
    /// What `draw` paints into a cleared `width` x `height` pixels at the top left of a
    /// scratch target that the next call overwrites: a drawnCopy for this draw alone.
    SDL_Texture* painted(int width, int height, const std::function<void()>& draw);
    /// Ends a drawn frame: lets go of the copies unused for kCopyIdleFrames frames and,
    /// beyond kCopyBudgetBytes, of those unused in this frame; forgets the copies asked for
    /// once and not this frame.
    void endFrame();
    /// The copies kept.
    std::size_t sizedCopies() const { return copyCount_; }

    static constexpr std::uint64_t kCopyIdleFrames = 30;
    static constexpr std::size_t kCopyBudgetBytes = std::size_t{64} << 20;
    /// Rasters of fewer pixels are blended whole.
    static constexpr long long kSolidPartPixels = 1 << 14;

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

    struct CopyKey {
        SDL_Texture* source;
        int width, height;
        Uint32 tint;  // 0xRRGGBBAA
        Shape shape;  // zeros for a sized copy
        friend bool operator==(const CopyKey&, const CopyKey&) = default;
    };
    struct CopyHash {
        std::size_t operator()(const CopyKey& k) const;
    };
    struct Copy {
        SDL_Texture* texture;  ///< null while asked for only once
        std::size_t bytes;
        std::uint64_t lastUsed;
    };
    /// Destroys the copies for which `drop(copy)` holds.
    template <class Drop>
    void dropCopiesWhere(Drop drop);
    /// The copy kept under `key`, made by `make` (null on failure) on the terms of sizedCopy.
    SDL_Texture* keptCopy(const CopyKey& key, const std::function<SDL_Texture*()>& make);
    /// `raster` stretched to `width` x `height` and multiplied by `tint`; null on failure.
    SDL_Texture* makeCopy(const Raster& raster, int width, int height, SDL_Color tint);
    /// Stretches `raster` into the top left `width` x `height` pixels of `into` (streaming)
    /// and multiplies them by `tint`.
    bool stretchInto(const Raster& raster, SDL_Texture* into, int width, int height,
                     SDL_Color tint);
    /// A cleared target texture of that size painted by `draw`; null on failure.
    SDL_Texture* paintCopy(int width, int height, const std::function<void()>& draw);
    /// Clears the top left `width` x `height` pixels of the target texture `into` and paints
    /// them with `draw`.
    bool paintInto(SDL_Texture* into, int width, int height, const std::function<void()>& draw);

    SDL_Renderer* renderer_;
    std::unordered_map<CopyKey, Copy, CopyHash> copies_;
    std::unordered_map<SDL_Texture*, SDL_Rect> solidParts_;
    std::size_t copyBytes_ = 0;
    std::size_t copyCount_ = 0;
    std::uint64_t frame_ = 1;
    SDL_Texture* scratch_ = nullptr;       // see stretched
    SDL_Texture* paintScratch_ = nullptr;  // see painted
    cairo_surface_t* measureSurface_;      // for measuring text
    cairo_t* measure_;
    std::thread fontWarmUp_;
    int maxSide_ = 4096;
    bool software_ = false;  // textures live in plain memory, written through a lock
};

}  // namespace sdl
