#include "frontend/sdl/SceneRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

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
    for (const Strip& strip : strips_) SDL_DestroyTexture(strip.texture);
    underlay_.forget();
}

void SceneRenderer::draw(const engine::Scene& scene) {
    const frontend::DrawList& list = walk_.walk(scene, frontend::SceneWalk::Covered::Skipped);
    screenSize_ = {static_cast<float>(list.width), static_cast<float>(list.height)};
    const std::size_t drawn = rasteriser_.software() ? drawUnderlay(list) : 0;
    for (std::size_t i = drawn; i < list.items.size(); ++i) drawItem(list, list.items[i]);
    resetClip();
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
        if (texture && rasteriser_.software() && upright(toPixels)) {
            flush(texture);  // what came before it goes first
            if (copyUpright(*item.raster, item.opaque, toPixels, sprite)) continue;
        }
        appendQuad(toPixels, sprite);
    }
    flush(texture);
}

void SceneRenderer::resetClip() {
    if (clip_) SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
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
    if (!kept && !captureUnderlay(list, count)) return 0;
    SDL_RenderCopy(renderer_, underlay_.texture, nullptr, nullptr);
    return count;
}

bool SceneRenderer::captureUnderlay(const frontend::DrawList& list, std::size_t count) {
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
    for (std::size_t i = 0; i < count; ++i) drawItem(list, list.items[i]);
    resetClip();
    SDL_SetRenderTarget(renderer_, target);
    underlay_.count = count;
    underlay_.under = lastUnder_;
    return true;
}

void SceneRenderer::Underlay::forget() {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
    count = 0;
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
    // The software renderer blends a filled rectangle a pixel at a time, several times
    // slower than it blends a texture without alpha faded as a whole: a see-through fill (a
    // backdrop dimming the screen) is copied from strips of its colour instead.
    SDL_Texture* strip =
        !opaque && colour.a < 255 && rasteriser_.software() ? stripOf(colour, rect.w) : nullptr;
    if (strip) {
        SDL_SetTextureAlphaMod(strip, colour.a);
        for (int y = rect.y; y < rect.y + rect.h; y += kStripRows) {
            const int rows = std::min(kStripRows, rect.y + rect.h - y);
            const SDL_Rect from{0, 0, rect.w, rows}, to{rect.x, y, rect.w, rows};
            SDL_RenderCopy(renderer_, strip, &from, &to);
        }
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer_, &rect);
}

SDL_Texture* SceneRenderer::stripOf(SDL_Color colour, int width) {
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
    if (strips_.size() >= kMaxStrips) {
        SDL_DestroyTexture(strips_.front().texture);
        strips_.erase(strips_.begin());
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                             SDL_TEXTUREACCESS_STREAMING, width, kStripRows);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    const Uint32 pixel = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
    for (int y = 0; y < kStripRows; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(pixels) + y * pitch);
        std::fill(row, row + width, pixel);
    }
    SDL_UnlockTexture(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    strips_.push_back({colour, texture, width});
    return texture;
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
    SDL_Texture* texture = untinted && raster.width == to.w && raster.height == to.h
                               ? textureOf(raster)
                               : rasteriser_.sizedCopy(raster, to.w, to.h, tint);
    const SDL_Color mod = texture ? SDL_Color{255, 255, 255, 255} : tint;
    if (!texture) texture = textureOf(raster);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    SDL_RenderCopy(renderer_, texture, nullptr, &to);
    return true;
}

void SceneRenderer::appendQuad(const engine::Affine2& toPixels, const frontend::Sprite& sprite) {
    // Texture row 0 is the picture's top, which is local max y.
    Vec2 corners[4] = {{sprite.min.x, sprite.max.y},
                       {sprite.max.x, sprite.max.y},
                       {sprite.max.x, sprite.min.y},
                       {sprite.min.x, sprite.min.y}};
    SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2& corner : corners) {
        corner = toPixels.apply(corner);
        lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
        hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
    }
    if (hi.x <= 0 || hi.y <= 0 || lo.x >= screenSize_.x || lo.y >= screenSize_.y) return;
    // An upright quad reaching past the screen is cut to it, its texture coordinates with
    // it: the software renderer would otherwise scale the whole quad into a scratch surface
    // first (a backdrop sized for every window shape, a bar wider than the screen).
    const bool upright = toPixels.b == 0 && toPixels.c == 0;
    if (upright && (lo.x < 0 || lo.y < 0 || hi.x > screenSize_.x || hi.y > screenSize_.y)) {
        // Pixel x follows the texture's u alone and pixel y its v alone.
        const float x0 = corners[0].x, x1 = corners[1].x;  // where u is 0 and 1
        const float y0 = corners[0].y, y1 = corners[3].y;  // where v is 0 and 1
        for (int i = 0; i < 4; ++i) {
            Vec2& p = corners[i];
            p = {std::clamp(p.x, 0.0f, screenSize_.x), std::clamp(p.y, 0.0f, screenSize_.y)};
            uv[i] = {(p.x - x0) / (x1 - x0), (p.y - y0) / (y1 - y0)};
        }
    }
    const SDL_Color color = toSdl(sprite.tint);
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(SDL_Vertex{{corners[i].x, corners[i].y}, color, uv[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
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
    std::optional<SDL_Rect> clip;
    if (box) {
        clip = SDL_Rect{static_cast<int>(std::floor(box->x0)),
                        static_cast<int>(std::floor(box->y0)), 0, 0};
        clip->w = std::max(0, static_cast<int>(std::ceil(box->x1)) - clip->x);
        clip->h = std::max(0, static_cast<int>(std::ceil(box->y1)) - clip->y);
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
