#include "frontend/sdl/SceneRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace sdl {

namespace {

using engine::Vec2;

SDL_Color toSdl(engine::Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), rasteriser_(renderer) {}

SceneRenderer::~SceneRenderer() {
    underlay_.forget();
}

void SceneRenderer::draw(const engine::Scene& scene) {
    const frontend::DrawList& list = walk_.walk(scene, frontend::SceneWalk::Covered::Skipped);
    screenSize_ = {static_cast<float>(list.width), static_cast<float>(list.height)};
    // The software renderer's frame stays in the window's memory: only the pixels of what
    // changed are painted again, unless that is most of the screen.
    damaged_.reset();
    if (rasteriser_.software()) {
        const frontend::PixelRect damage = damage_.update(list, walk_.rasterisations());
        if (damage.empty()) return endFrame();
        if (damage.area() * 2 < static_cast<long long>(list.width) * list.height) {
            damaged_ = SDL_Rect{damage.x0, damage.y0, damage.x1 - damage.x0, damage.y1 - damage.y0};
            clip_ = damaged_;
            SDL_RenderSetClipRect(renderer_, &*damaged_);
        }
    }
    // Nothing of the last frame shows through a first picture that covers the screen.
    if (list.items.empty() || !coversScreen(list, list.items[0], true)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        if (damaged_) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &*damaged_);
        } else {
            SDL_RenderClear(renderer_);
        }
    }
    const std::size_t drawn = rasteriser_.software() ? drawUnderlay(list) : 0;
    const frontend::PixelRect damage =
        damaged_ ? frontend::PixelRect{damaged_->x, damaged_->y, damaged_->x + damaged_->w,
                                       damaged_->y + damaged_->h}
                 : frontend::PixelRect{0, 0, list.width, list.height};
    for (std::size_t i = drawn; i < list.items.size(); ++i) {
        const frontend::DrawItem& item = list.items[i];
        if (damaged_ && frontend::FrameDamage::boxOf(list, item).cut(damage).empty()) continue;
        drawItem(list, item);
    }
    damaged_.reset();
    resetClip();
    endFrame();
}

void SceneRenderer::endFrame() {
    walk_.endFrame();
    rasteriser_.endFrame();
}

void SceneRenderer::drawItem(const frontend::DrawList& list, const frontend::DrawItem& item) {
    clipTo(item.clip);
    SDL_Texture* texture = item.raster ? textureOf(*item.raster) : nullptr;
    // Drawing an opaque item without blending spares the software renderer a scratch
    // surface per scaled draw.
    if (texture) {
        SDL_SetTextureBlendMode(texture, item.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    const engine::Affine2& toPixels = list.placements[item.placement].toPixels;
    for (const frontend::Sprite& sprite : list.spritesOf(item)) {
        if (!item.raster && upright(toPixels)) {
            flush(nullptr);
            fillUpright(item.opaque, toPixels, sprite);
            continue;
        }
        const Quad quad = quadOf(toPixels, sprite);
        if (!quad.visible) continue;
        if (texture && rasteriser_.software()) {
            flush(texture);  // what came before it goes first
            if (upright(toPixels) && copyUpright(*item.raster, item.opaque, toPixels, sprite)) {
                continue;
            }
            if (!item.clip && copyQuad(*item.raster, item.opaque, quad)) continue;
            SDL_SetTextureBlendMode(texture,
                                    item.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        append(quad);
    }
    flush(texture);
}

void SceneRenderer::resetClip() {
    clipTo(std::nullopt);
}

bool SceneRenderer::coversScreen(const frontend::DrawList& list, const frontend::DrawItem& item,
                                 bool opaque) const {
    const engine::Affine2& toPixels = list.placements[item.placement].toPixels;
    if (item.clip || item.opaque != opaque || item.spriteCount != 1 || !upright(toPixels)) {
        return false;
    }
    const SDL_Rect rect = pixelRect(toPixels, list.spritesOf(item)[0]);
    return rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= screenSize_.x &&
           rect.y + rect.h >= screenSize_.y;
}

std::vector<std::uint32_t> SceneRenderer::signatureOf(const frontend::DrawList& list,
                                                      std::size_t from, std::size_t to) const {
    std::vector<std::uint32_t> signature;
    auto add = [&signature](auto value) {
        if constexpr (sizeof(value) == 8) {
            const auto bits = std::bit_cast<std::uint64_t>(value);
            signature.push_back(static_cast<std::uint32_t>(bits));
            signature.push_back(static_cast<std::uint32_t>(bits >> 32));
        } else {
            signature.push_back(std::bit_cast<std::uint32_t>(value));
        }
    };
    // A raster let go of and another made in its place could take over its handle.
    add(walk_.rasterisations());
    for (std::size_t i = from; i < to; ++i) {
        const frontend::DrawItem& item = list.items[i];
        add(item.raster ? item.raster->handle : std::uintptr_t{0});
        add(static_cast<std::uint32_t>(item.opaque));
        const frontend::PixelBox clip = item.clip.value_or(frontend::PixelBox{-1, -1, -1, -1});
        for (float v : {clip.x0, clip.y0, clip.x1, clip.y1}) add(v);
        const engine::Affine2& m = list.placements[item.placement].toPixels;
        for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
        for (const frontend::Sprite& s : list.spritesOf(item)) {
            for (float v :
                 {s.min.x, s.min.y, s.max.x, s.max.y, s.tint.r, s.tint.g, s.tint.b, s.tint.a}) {
                add(v);
            }
        }
        add(static_cast<std::uint32_t>(item.spriteCount));
    }
    return signature;
}

std::size_t SceneRenderer::drawUnderlay(const frontend::DrawList& list) {
    // The last fill dimming the whole screen, over an opaque first item that hides whatever
    // the frame started with.
    std::size_t dim = list.items.size();
    while (dim > 1 &&
           !(!list.items[dim - 1].raster && coversScreen(list, list.items[dim - 1], false))) {
        --dim;
    }
    dim = dim > 1 ? dim - 1 : 0;
    if (dim == 0 || !coversScreen(list, list.items[0], true)) {
        underlay_.forget();
        return 0;
    }
    std::vector<std::uint32_t> under = signatureOf(list, 0, dim);
    std::vector<std::uint32_t> dimming = signatureOf(list, dim, dim + 1);
    const bool underHeld = under == lastUnder_;
    const bool dimmingHeld = underHeld && dimming == lastDimming_;
    lastUnder_ = std::move(under);
    lastDimming_ = std::move(dimming);
    // Only what has held still for a frame is kept: a table still changing is drawn as it is.
    if (!underHeld) return 0;
    const std::size_t count = dimmingHeld ? dim + 1 : dim;
    // A fill that changed went through a frame kept without it, so what the texture holds
    // is known by its count and what lay under it.
    const bool kept =
        underlay_.texture && underlay_.count == count && underlay_.under == lastUnder_;
    if (!kept && !captureUnderlay(list, count, !dimmingHeld)) return 0;
    if (!dimmingHeld && drawDimmed(list.spritesOf(list.items[dim])[0].tint)) return dim + 1;
    SDL_RenderCopy(renderer_, underlay_.texture, nullptr, nullptr);
    return count;
}

bool SceneRenderer::drawDimmed(engine::Color fill) {
    const int width = static_cast<int>(screenSize_.x), height = static_cast<int>(screenSize_.y);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (underlay_.pixels.size() != pixels) return false;
    // The software renderer draws into the window's own memory: written there at once (what
    // was queued before it drawn first), the pixels are not copied a second time.
    SDL_Window* window =
        damaged_ || SDL_GetRenderTarget(renderer_) ? nullptr : SDL_RenderGetWindow(renderer_);
    SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
    const bool direct = screen && screen->w == width && screen->h == height &&
                        screen->format->BytesPerPixel == 4 && screen->format->Rmask == 0xff0000u &&
                        screen->format->Gmask == 0x00ff00u && screen->format->Bmask == 0xffu &&
                        !SDL_MUSTLOCK(screen);
    void* into = nullptr;
    int pitch = 0;
    if (direct) {
        SDL_RenderFlush(renderer_);
        into = screen->pixels;
        pitch = screen->pitch;
    } else {
        int w = 0, h = 0;
        if (underlay_.dimmed) SDL_QueryTexture(underlay_.dimmed, nullptr, nullptr, &w, &h);
        if (w != width || h != height) {
            if (underlay_.dimmed) SDL_DestroyTexture(underlay_.dimmed);
            underlay_.dimmed = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, width, height);
            if (!underlay_.dimmed) return false;
            SDL_SetTextureBlendMode(underlay_.dimmed, SDL_BLENDMODE_NONE);
        }
        if (SDL_LockTexture(underlay_.dimmed, nullptr, &into, &pitch) != 0) return false;
    }
    // The fill over what lies under it, in one pass: each channel c*a + d*(1 - a), two
    // channels to a multiplication.
    const SDL_Color c = toSdl(fill);
    const std::uint32_t a = c.a + (c.a >> 7);  // 0..256
    const std::uint32_t keep = 256 - a;
    const std::uint32_t redBlue = ((std::uint32_t{c.r} << 16) | c.b) * a;
    const std::uint32_t green = (std::uint32_t{c.g} << 8) * a;
    const std::uint32_t* from = underlay_.pixels.data();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(into) +
                                                     static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t d = from[x];
            const std::uint32_t rb = (((d & 0xff00ffu) * keep + redBlue) >> 8) & 0xff00ffu;
            const std::uint32_t g = (((d & 0x00ff00u) * keep + green) >> 8) & 0x00ff00u;
            row[x] = 0xff000000u | rb | g;
        }
        from += width;
    }
    if (direct) return true;
    SDL_UnlockTexture(underlay_.dimmed);
    SDL_RenderCopy(renderer_, underlay_.dimmed, nullptr, nullptr);
    return true;
}

bool SceneRenderer::captureUnderlay(const frontend::DrawList& list, std::size_t count,
                                    bool keepPixels) {
    int width = 0, height = 0;
    if (underlay_.texture) SDL_QueryTexture(underlay_.texture, nullptr, nullptr, &width, &height);
    if (width != list.width || height != list.height) {
        underlay_.forget();
        underlay_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, list.width, list.height);
        if (!underlay_.texture) return false;
        SDL_SetTextureBlendMode(underlay_.texture, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, underlay_.texture) != 0) {
        underlay_.forget();
        return false;
    }
    // The whole of it, whatever this frame paints again; a texture target starts unclipped,
    // and the screen's clip comes back with the screen.
    const std::optional<SDL_Rect> damaged = std::exchange(damaged_, std::nullopt);
    const std::optional<SDL_Rect> screenClip = std::exchange(clip_, std::nullopt);
    for (std::size_t i = 0; i < count; ++i) drawItem(list, list.items[i]);
    resetClip();
    // While the fill over it changes (a backdrop fading in), each frame dims these pixels.
    underlay_.pixels.clear();
    if (keepPixels) {
        underlay_.pixels.resize(static_cast<std::size_t>(list.width) * list.height);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                 underlay_.pixels.data(), list.width * 4) != 0) {
            underlay_.pixels.clear();
        }
    }
    SDL_SetRenderTarget(renderer_, target);
    damaged_ = damaged;
    clip_ = screenClip;
    underlay_.count = count;
    underlay_.under = lastUnder_;
    return true;
}

void SceneRenderer::Underlay::forget() {
    if (texture) SDL_DestroyTexture(texture);
    if (dimmed) SDL_DestroyTexture(dimmed);
    texture = dimmed = nullptr;
    count = 0;
    pixels.clear();
}

bool SceneRenderer::upright(const engine::Affine2& toPixels) {
    // Local y points up and pixel y down: a > 0 and d < 0 is neither turned nor mirrored.
    return toPixels.b == 0 && toPixels.c == 0 && toPixels.a > 0 && toPixels.d < 0;
}

SDL_Rect SceneRenderer::pixelRect(const engine::Affine2& toPixels, const frontend::Sprite& sprite) {
    const Vec2 topLeft = toPixels.apply({sprite.min.x, sprite.max.y});
    const Vec2 bottomRight = toPixels.apply({sprite.max.x, sprite.min.y});
    // Both edges rounded alike, so a moving sprite keeps its size.
    return {static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
            static_cast<int>(std::lround(bottomRight.x) - std::lround(topLeft.x)),
            static_cast<int>(std::lround(bottomRight.y) - std::lround(topLeft.y))};
}

bool SceneRenderer::onScreen(const SDL_Rect& rect) const {
    return rect.w > 0 && rect.h > 0 && rect.x < screenSize_.x && rect.y < screenSize_.y &&
           rect.x + rect.w > 0 && rect.y + rect.h > 0;
}

void SceneRenderer::fillUpright(bool opaque, const engine::Affine2& toPixels,
                                const frontend::Sprite& sprite) {
    const SDL_Rect screen{0, 0, static_cast<int>(screenSize_.x), static_cast<int>(screenSize_.y)};
    SDL_Rect rect = pixelRect(toPixels, sprite);
    // Cut to the screen: a backdrop sized for every window shape blends only what shows.
    if (!onScreen(rect) || !SDL_IntersectRect(&rect, &screen, &rect)) return;
    const SDL_Color colour = toSdl(sprite.tint);
    // A see-through fill on the software renderer is copied from strips of its colour.
    SDL_Texture* strip =
        !opaque && colour.a < 255 && rasteriser_.software() ? strips_.of(colour, rect.w) : nullptr;
    if (strip) {
        SDL_SetTextureAlphaMod(strip, colour.a);
        for (int y = rect.y; y < rect.y + rect.h; y += ColourStrips::kRows) {
            const int rows = std::min(ColourStrips::kRows, rect.y + rect.h - y);
            const SDL_Rect from{0, 0, rect.w, rows}, to{rect.x, y, rect.w, rows};
            SDL_RenderCopy(renderer_, strip, &from, &to);
        }
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer_, &rect);
}

bool SceneRenderer::copyUpright(const frontend::Raster& raster, bool opaque,
                                const engine::Affine2& toPixels, const frontend::Sprite& sprite) {
    const SDL_Rect to = pixelRect(toPixels, sprite);
    if (!onScreen(to)) return true;  // nothing of it shows
    // A sprite far larger than the screen (a backdrop for every window shape) is cut to the
    // screen as a quad instead of being copied whole.
    const float area = static_cast<float>(to.w) * static_cast<float>(to.h);
    if (area > kMaxCopyScreens * screenSize_.x * screenSize_.y) return false;
    // The copy carries the tint: a white one at full strength leaves the raster as it is.
    // Until there is a copy, the raster is stretched and tinted over the same pixels.
    const SDL_Color tint = toSdl(sprite.tint);
    const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    SDL_Texture* copy = nullptr;
    if (untinted && raster.width == to.w && raster.height == to.h) {
        copy = textureOf(raster);
        SDL_SetTextureColorMod(copy, 255, 255, 255);
        SDL_SetTextureAlphaMod(copy, 255);
    } else {
        // Until there is a copy kept (a sprite whose size or tint changes every frame: a
        // panel scaling open, a text fading), one is made for this draw alone into scratch
        // memory.
        copy = rasteriser_.sizedCopy(raster, to.w, to.h, tint);
        if (!copy) copy = rasteriser_.stretched(raster, to.w, to.h, tint);
        if (!copy) return false;
    }
    // What lies well inside the raster's solid part is copied without blending, the rest
    // around it blended.
    SDL_Rect solid{};
    if (!opaque && tint.a == 255) solid = solidPart(raster, to);
    const SDL_Rect parts[] = {
        solid,
        {0, 0, to.w, solid.y},
        {0, solid.y + solid.h, to.w, to.h - solid.y - solid.h},
        {0, solid.y, solid.x, solid.h},
        {solid.x + solid.w, solid.y, to.w - solid.x - solid.w, solid.h},
    };
    if (solid.w <= 0 || solid.h <= 0) {
        SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect from{0, 0, to.w, to.h};
        SDL_RenderCopy(renderer_, copy, &from, &to);
        return true;
    }
    for (const SDL_Rect& part : parts) {
        if (part.w <= 0 || part.h <= 0) continue;
        SDL_SetTextureBlendMode(copy, &part == parts ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect onScreen{to.x + part.x, to.y + part.y, part.w, part.h};
        SDL_RenderCopy(renderer_, copy, &part, &onScreen);
    }
    return true;
}

SDL_Rect SceneRenderer::solidPart(const frontend::Raster& raster, const SDL_Rect& to) {
    const SDL_Rect inRaster = rasteriser_.solidPart(raster);
    if (inRaster.w <= 0 || inRaster.h <= 0) return {};
    // Its pixels at the sprite's size, a pixel further in for the filtering.
    const double sx = static_cast<double>(to.w) / raster.width;
    const double sy = static_cast<double>(to.h) / raster.height;
    const int x0 = static_cast<int>(std::ceil(inRaster.x * sx)) + 1;
    const int y0 = static_cast<int>(std::ceil(inRaster.y * sy)) + 1;
    const int x1 = static_cast<int>(std::floor((inRaster.x + inRaster.w) * sx)) - 1;
    const int y1 = static_cast<int>(std::floor((inRaster.y + inRaster.h) * sy)) - 1;
    // Five copies for a small gain are not worth it.
    if (static_cast<long long>(x1 - x0) * (y1 - y0) * 3 < static_cast<long long>(to.w) * to.h) {
        return {};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

SceneRenderer::Quad SceneRenderer::quadOf(const engine::Affine2& toPixels,
                                          const frontend::Sprite& sprite) const {
    // Texture row 0 is the picture's top, which is local max y.
    Quad quad{{{sprite.min.x, sprite.max.y},
               {sprite.max.x, sprite.max.y},
               {sprite.max.x, sprite.min.y},
               {sprite.min.x, sprite.min.y}},
              {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
              toSdl(sprite.tint),
              {},
              false};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2& corner : quad.corners) {
        corner = toPixels.apply(corner);
        lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
        hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
    }
    if (hi.x <= 0 || hi.y <= 0 || lo.x >= screenSize_.x || lo.y >= screenSize_.y) return quad;
    // An upright quad reaching past the screen is cut to it, its texture coordinates with
    // it: the software renderer would otherwise scale the whole quad into a scratch surface
    // first (a backdrop sized for every window shape, a bar wider than the screen).
    const bool upright = toPixels.b == 0 && toPixels.c == 0;
    if (upright && (lo.x < 0 || lo.y < 0 || hi.x > screenSize_.x || hi.y > screenSize_.y)) {
        // Pixel x follows the texture's u alone and pixel y its v alone.
        const float x0 = quad.corners[0].x, x1 = quad.corners[1].x;  // where u is 0 and 1
        const float y0 = quad.corners[0].y, y1 = quad.corners[3].y;  // where v is 0 and 1
        for (int i = 0; i < 4; ++i) {
            Vec2& p = quad.corners[i];
            p = {std::clamp(p.x, 0.0f, screenSize_.x), std::clamp(p.y, 0.0f, screenSize_.y)};
            quad.uv[i] = {(p.x - x0) / (x1 - x0), (p.y - y0) / (y1 - y0)};
        }
        lo = {std::max(lo.x, 0.0f), std::max(lo.y, 0.0f)};
        hi = {std::min(hi.x, screenSize_.x), std::min(hi.y, screenSize_.y)};
    }
    // The whole pixels it touches, on the screen.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    const int x1 = std::min(static_cast<int>(screenSize_.x), static_cast<int>(std::ceil(hi.x)));
    const int y1 = std::min(static_cast<int>(screenSize_.y), static_cast<int>(std::ceil(hi.y)));
    quad.box = {x0, y0, x1 - x0, y1 - y0};
    quad.visible = quad.box.w > 0 && quad.box.h > 0;
    return quad;
}

void SceneRenderer::append(const Quad& quad, Vec2 offset) {
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = quad.corners[i] - offset;
        vertices_.push_back(SDL_Vertex{{p.x, p.y}, quad.colour, quad.uv[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
}

bool SceneRenderer::copyQuad(const frontend::Raster& raster, bool opaque, const Quad& quad) {
    // The quad as it lies on its box of pixels: the same corners there paint the same pixels.
    const Vec2 origin{static_cast<float>(quad.box.x), static_cast<float>(quad.box.y)};
    Rasteriser::Shape shape{};
    for (int i = 0; i < 4; ++i) {
        shape[static_cast<std::size_t>(2 * i)] = quad.corners[i].x - origin.x;
        shape[static_cast<std::size_t>(2 * i + 1)] = quad.corners[i].y - origin.y;
    }
    // A quad cut to the screen differs from another by where it was cut.
    shape[8] = quad.uv[0].x;
    shape[9] = quad.uv[0].y;
    shape[10] = quad.uv[2].x;
    shape[11] = quad.uv[2].y;
    SDL_Texture* texture = textureOf(raster);
    auto paint = [&] {
        // Painted as it would be on the screen, its own pixels kept as they are (the copy is
        // blended later, as the quad would have been).
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        append(quad, origin);
        flush(texture);
    };
    SDL_Texture* copy =
        rasteriser_.drawnCopy(raster, quad.box.w, quad.box.h, quad.colour, shape, paint);
    // One that moves or turns every frame is painted into scratch memory for this draw alone:
    // one blend of its box instead of the renderer's surface and blend for each triangle.
    if (!copy) copy = rasteriser_.painted(quad.box.w, quad.box.h, paint);
    if (!copy) return false;
    // An opaque upright quad fills its whole box; anything else has see-through corners.
    const bool filled = opaque && quad.uv[1].y == quad.uv[0].y;
    SDL_SetTextureBlendMode(copy, filled ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect from{0, 0, quad.box.w, quad.box.h};
    SDL_RenderCopy(renderer_, copy, &from, &quad.box);
    return true;
}

void SceneRenderer::flush(SDL_Texture* texture) {
    if (!indices_.empty()) {
        // The vertices carry the tint.
        if (texture) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

void SceneRenderer::clipTo(const std::optional<frontend::PixelBox>& box) {
    std::optional<SDL_Rect> clip = damaged_;
    if (box) {
        clip = SDL_Rect{static_cast<int>(std::floor(box->x0)),
                        static_cast<int>(std::floor(box->y0)), 0, 0};
        clip->w = std::max(0, static_cast<int>(std::ceil(box->x1)) - clip->x);
        clip->h = std::max(0, static_cast<int>(std::ceil(box->y1)) - clip->y);
        SDL_Rect cut{};
        if (damaged_ && !SDL_IntersectRect(&*clip, &*damaged_, &cut)) cut = {0, 0, 0, 0};
        if (damaged_) clip = cut;
    }
    const bool same =
        clip.has_value() == clip_.has_value() && (!clip || SDL_RectEquals(&*clip, &*clip_));
    if (same) return;
    clip_ = clip;
    // SDL treats an empty clip rectangle as "no clipping"; a viewport of no size shows
    // nothing, so clip to a single pixel off the left edge instead.
    SDL_Rect applied = clip ? *clip : SDL_Rect{};
    if (clip && (applied.w == 0 || applied.h == 0)) applied = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, clip ? &applied : nullptr);
}

}  // namespace sdl
