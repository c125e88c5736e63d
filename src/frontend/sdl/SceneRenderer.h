#pragma once
// Paints the scene's draw list (see SceneWalk) with an SDL renderer: each item's quads, with
// its raster's texture or in plain colour (an upright one as a filled rectangle), cut to its
// clip. Pictures and texts are rasterised
// through Cairo (Rasteriser) and kept as textures; what an opaque picture over the whole
// screen hides is skipped, and rasterised in an idle moment instead (prepareHidden).

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "frontend/core/DrawList.h"
#include "frontend/core/FrameDamage.h"
#include "frontend/core/SceneWalk.h"
#include "frontend/sdl/ColourStrips.h"
#include "frontend/sdl/Rasteriser.h"
#include "platform/Scene.h"

namespace sdl {

class SceneRenderer {
  public:
    /// Draws with `renderer`, which must outlive this.
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws `scene` as the whole of the current target, whose pixel size must be the scene's
    /// screen size (black where nothing is drawn).
    /// A draw whose full-screen cover is lower than the last one's (the splash gone from over
    /// the table) lets go of the textures the last frames used and this one does not.
    void draw(const engine::Scene& scene);
    /// Rasterises what the last draw skipped under an opaque full-screen picture (the table
    /// under the splash), so that it is ready when the picture goes; draws nothing. Once
    /// per such draw; returns how many rasters it made.
    std::uint64_t prepareHidden(const engine::Scene& scene) { return walk_.prepareCovered(scene); }

    /// Paints the whole screen at the next draw: what the window showed is gone (exposed,
    /// restored).
    void redrawAll() { damage_.forget(); }

    /// Pictures and texts rasterised so far: each costs a Cairo drawing and an upload.
    std::uint64_t rasterisations() const { return walk_.rasterisations(); }
    /// The textures kept between frames.
    const frontend::RasterCache& cache() const { return walk_.cache(); }

    /// Most screens' worth of pixels an upright sprite is copied at its own size.
    static constexpr float kMaxCopyScreens = 2;

  private:
    /// Ends a frame painted or left as it was.
    void endFrame();
    /// Draws one item of `list`.
    void drawItem(const frontend::DrawList& list, const frontend::DrawItem& item);
    void resetClip();
    /// On the software renderer, what lies under a fill dimming the whole screen (a panel's
    /// or a celebration's backdrop), with the fill once it too holds still, is drawn once
    /// into a texture and copied whole while it stays the same. Draws that part of `list`
    /// (from a texture or not at all) and returns how many of its items it covers.
    std::size_t drawUnderlay(const frontend::DrawList& list);
    /// Draws the first `count` items into the underlay texture, and keeps its pixels too
    /// when `keepPixels`; false when it cannot.
    bool captureUnderlay(const frontend::DrawList& list, std::size_t count, bool keepPixels);
    /// True when `item` is one upright sprite over the whole screen, unclipped, opaque or not.
    bool coversScreen(const frontend::DrawList& list, const frontend::DrawItem& item,
                      bool opaque) const;
    /// What the items [from, to) draw, as words to compare.
    std::vector<std::uint32_t> signatureOf(const frontend::DrawList& list, std::size_t from,
                                           std::size_t to) const;
    /// True when `toPixels` neither turns nor mirrors.
    static bool upright(const engine::Affine2& toPixels);
    /// The whole pixels an upright sprite covers.
    static SDL_Rect pixelRect(const engine::Affine2& toPixels, const frontend::Sprite& sprite);
    /// True when some of `rect` lies on the screen.
    bool onScreen(const SDL_Rect& rect) const;
    /// Fills an upright sprite of plain colour, cut to the screen.
    void fillUpright(bool opaque, const engine::Affine2& toPixels, const frontend::Sprite& sprite);
    /// Draws an upright sprite of `raster` (on the software renderer) from a texture of
    /// exactly its size on screen and tint, so the renderer only copies or blends it, once
    /// there is one (see Rasteriser::sizedCopy), or else stretched over the same pixels;
    /// false when it is to be drawn as a quad instead.
    bool copyUpright(const frontend::Raster& raster, bool opaque, const engine::Affine2& toPixels,
                     const frontend::Sprite& sprite);
    /// A sprite's corners in pixels with their texture coordinates and colour, cut to the
    /// screen where it is upright, and the box of whole pixels it touches there.
    struct Quad {
        engine::Vec2 corners[4];
        SDL_FPoint uv[4];
        SDL_Color colour;
        SDL_Rect box;
        bool visible;  ///< some of it lies on the screen
    };
    Quad quadOf(const engine::Affine2& toPixels, const frontend::Sprite& sprite) const;
    /// The part of an upright sprite of `raster` copied to `to` (its own pixels, from its
    /// top left) that is solid in every pixel; empty where that is too little to matter.
    SDL_Rect solidPart(const frontend::Raster& raster, const SDL_Rect& to);
    /// Appends a quad's two triangles to the batch, moved by -`offset` pixels.
    void append(const Quad& quad, engine::Vec2 offset = {});
    /// Draws a quad of `raster` that is not an upright copy (turned, or cut to the screen)
    /// from a copy of what it paints (see Rasteriser::drawnCopy), once there is one; false
    /// when it is to be drawn as a quad instead.
    bool copyQuad(const frontend::Raster& raster, bool opaque, const Quad& quad);
    /// Draws and empties the batch.
    void flush(SDL_Texture* texture);
    /// Clips to `clip` (whole pixels round it), or not at all.
    void clipTo(const std::optional<frontend::PixelBox>& clip);

    SDL_Renderer* renderer_;
    Rasteriser rasteriser_;
    frontend::SceneWalk walk_{rasteriser_};
    engine::Vec2 screenSize_;  // pixels
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::optional<SDL_Rect> clip_;     // as the renderer has it
    frontend::FrameDamage damage_;     // on the software renderer
    std::optional<SDL_Rect> damaged_;  // what this frame paints again, when not all
    ColourStrips strips_{renderer_};
    /// Draws the kept underlay (without its fill) dimmed by `fill`, a plain colour over the
    /// whole screen, in one pass; false when it cannot.
    bool drawDimmed(engine::Color fill);

    struct Underlay {
        SDL_Texture* texture = nullptr;
        std::size_t count = 0;              ///< the items it holds
        std::vector<std::uint32_t> under;   ///< the signature of what lies under the fill
        std::vector<std::uint32_t> pixels;  ///< its pixels, when it holds them without the fill
        SDL_Texture* dimmed = nullptr;      ///< them under the fill as it stands
        void forget();
    };
    Underlay underlay_;
    std::vector<std::uint32_t> lastUnder_, lastDimming_;  // the last frame's
};

}  // namespace sdl
