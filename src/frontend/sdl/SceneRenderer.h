#pragma once
// Draws the scene graph with an SDL renderer: every object active in the hierarchy in the
// scene's draw order, each with its world transform (rotation, mirrored or flattened scale,
// tint). Pictures and texts are rasterised once per raster-scale class and kept as textures.
// Whatever an opaque picture over the whole screen hides is skipped.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frontend/sdl/Rasteriser.h"
#include "frontend/sdl/TextureCache.h"
#include "platform/Affine2.h"
#include "platform/Scene.h"

namespace sdl {

class SceneRenderer {
  public:
    /// Most screens' worth of pixels one picture's raster may hold.
    static constexpr float kMaxRasterScreens = 2;

    /// Draws with `renderer`, which must outlive this.
    explicit SceneRenderer(SDL_Renderer* renderer);

    /// Draws `scene` over the current target, whose pixel size must be the scene's screen size.
    /// A draw whose full-screen cover is lower than the last one's (the splash gone from over
    /// the table) lets go of the textures the last frames used and this one does not.
    void draw(const engine::Scene& scene);
    /// Rasterises what the last draw skipped under an opaque full-screen picture (the table
    /// under the splash), so that it is ready when the picture goes; draws nothing. Once
    /// per such draw; returns how many rasters it made.
    std::uint64_t prepareHidden(const engine::Scene& scene);

    /// Pictures, texts and dots rasterised so far: each costs a Cairo drawing and an upload.
    std::uint64_t rasterisations() const { return rasterisations_; }
    /// The textures kept between frames.
    const TextureCache& cache() const { return cache_; }

  private:
    using Affine2 = engine::Affine2;
    struct Quad {
        engine::Vec2 min, max;  ///< local corners (y up)
    };

    /// Sets the view and screen size for `scene`; returns the index in `order` of the first
    /// object that can show (0, or the last one hiding the whole screen).
    std::size_t beginFrame(const engine::Scene& scene,
                           const std::vector<engine::SceneObject*>& order);
    /// Draws (or, while preparing, only rasterises) what the object shows.
    void drawObject(const engine::SceneObject& object);
    /// True when `object` shows a picture (or a plain colour) that is fully opaque and
    /// covers the whole screen, so nothing drawn before it can show.
    bool hidesScreen(const engine::SceneObject& object) const;
    void drawImage(const engine::SceneObject& object, const Affine2& toPixels);
    void drawText(const engine::SceneObject& object, const Affine2& toPixels);
    void drawParticles(const engine::SceneObject& object, const Affine2& toPixels);
    /// The cached texture of `picture` for `wantedScale` pixels per picture unit.
    const TextureCache::Entry* pictureTexture(const engine::Picture& picture, float wantedScale);
    /// Appends a quad's two triangles to the batch (texture coordinates span the whole texture).
    void appendQuad(const Affine2& toPixels, Quad quad, SDL_Color color);
    /// Draws and empties the batch.
    void flush(SDL_Texture* texture);
    /// Clips to the viewports of the scroll views above `object`.
    void clipFor(const engine::SceneObject& object);

    SDL_Renderer* renderer_;
    Rasteriser rasteriser_;
    TextureCache cache_;
    Affine2 view_;             // world to renderer pixels (y down)
    engine::Vec2 screenSize_;  // pixels
    float screenPixels_ = 1;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::optional<SDL_Rect> clip_;
    std::uint64_t rasterisations_ = 0;
    // The last draw's object hiding the whole screen (compared, never followed) and how
    // many objects came before it; whether those have been prepared since.
    const engine::SceneObject* cover_ = nullptr;
    std::size_t coveredCount_ = 0;
    bool hidden_ = false;
    bool preparing_ = false;  // rasterising without drawing
};

}  // namespace sdl
