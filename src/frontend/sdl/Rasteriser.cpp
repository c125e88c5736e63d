/*
 * Turns vector pictures and text into SDL textures by way of Cairo, and on the software renderer
 * also keeps ready-scaled, tinted or composed copies of them. Both picture and text end in render,
 * which paints in bands, converts the alpha and hands out a texture that the caller gives back
 * through release. Copies are remembered under their source texture, size, tint and shape, and
 * endFrame, called once a frame, ages them out. Textures are made and used on the calling thread,
 * while the band threads touch only pixel memory. The copy functions return nullptr on other
 * renderers.
 */
#include "frontend/sdl/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "frontend/core/DrawRules.h"
#include "frontend/core/TextLayout.h"
#include "frontend/sdl/CairoPainter.h"

namespace sdl {

namespace {

// Multiplies straight-alpha ARGB pixels by `tint`, as the renderer would modulate them.
void multiply(unsigned char* pixels, int pitch, int width, int height, SDL_Color tint) {
    // White at full alpha changes nothing, so the pass over the pixels is skipped.
    if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) return;
    // The 127 rounds to nearest: 200 by 128 gives (25600 + 127) / 255 = 100. A factor of 255 gives
    // the channel back unchanged, and a channel of 255 gives exactly the factor.
    auto times = [](std::uint32_t channel, Uint8 by) { return (channel * by + 127) / 255; };
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            row[x] = (times(p >> 24, tint.a) << 24) | (times((p >> 16) & 0xff, tint.r) << 16) |
                     (times((p >> 8) & 0xff, tint.g) << 8) | times(p & 0xff, tint.b);
        }
    }
}

// The face and size stay set on `cr`, so this must run before each measurement that wants another
// size or weight.
void selectFont(cairo_t* cr, float pixelSize, bool bold) {
    // The same face CairoPainter::text uses, so measured and drawn text agree.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, pixelSize);
}

}  // namespace

// `measure_` draws on `measureSurface_`, so the surface has to be declared before it in the class.
// That one pixel surface is never shown; it only gives text() a context to measure with.
Rasteriser::Rasteriser(SDL_Renderer* renderer)
    : renderer_(renderer),
      measureSurface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)),
      measure_(cairo_create(measureSurface_)) {
    // Finding and opening the fonts (Fontconfig reads its whole configuration first) takes
    // a good part of the first frame; it happens here on the side while the first pictures
    // are drawn, and the first text finds the faces ready.
    fontWarmUp_ = std::thread([] {
        // The thread uses a surface and context of its own and captures nothing, so it shares no
        // Cairo context with `measure_` and never touches a member.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* cr = cairo_create(surface);
        for (bool bold : {false, true}) {
            selectFont(cr, 32, bold);
            cairo_text_extents_t ink;
            cairo_text_extents(cr, "Tripeaks 0123456789", &ink);
        }
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    });
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    // A limit of zero means the renderer states none, and `maxSide_` then keeps its initial value.
    // Otherwise the smallest of the three wins, as one number bounds both sides.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0) {
        maxSide_ = std::min({maxSide_, info.max_texture_width, info.max_texture_height});
    }
}

// Frees the copies and scratch textures, so the renderer must still exist at this point. Rasters
// already handed out are not freed here; each is its holder's to release.
Rasteriser::~Rasteriser() {
    dropCopiesWhere([](const auto&) { return true; });
    if (scratch_) SDL_DestroyTexture(scratch_);
    if (paintScratch_) SDL_DestroyTexture(paintScratch_);
    // A thread still joinable when its object is destroyed ends the program, so even a very short
    // run waits here for the fonts.
    fontWarmUp_.join();
    cairo_destroy(measure_);
    cairo_surface_destroy(measureSurface_);
}

// Draws the picture at `scale` pixels per unit; an empty Raster means there was nothing to draw.
// With several bands `picture.draw` runs on several threads at once, once per band, so it must not
// change shared state.
Raster Rasteriser::picture(const engine::Picture& picture, float scale) {
    // Written as !(x > 0) so that a NaN is turned away along with zero and negative values.
    if (!(picture.width > 0) || !(picture.height > 0) || !picture.draw || !(scale > 0)) return {};
    const float longest = std::max(picture.width, picture.height) * scale;
    // Both sides shrink by the same factor, which keeps the proportions: with a limit of 4096, a
    // long side of 5000 scales everything by 0.8192.
    if (longest > static_cast<float>(maxSide_)) scale *= static_cast<float>(maxSide_) / longest;
    // Rounding up keeps the last partial pixel, and the clamp catches a float error that would
    // step one past `maxSide_`.
    const int w = std::clamp(static_cast<int>(std::ceil(picture.width * scale)), 1, maxSide_);
    const int h = std::clamp(static_cast<int>(std::ceil(picture.height * scale)), 1, maxSide_);
    // The two axes may scale slightly differently after rounding. A 100 by 50 picture at 0.7071
    // becomes 71 by 36 pixels, so it is drawn at 0.71 across and 0.72 down.
    return render(w, h, picture.opaque, [&](cairo_t* cr) {
        // Stretch exactly onto the whole texture, as the picture will be onto its rectangle.
        cairo_scale(cr, w / picture.width, h / picture.height);
        CairoPainter painter(cr);
        picture.draw(painter);
    });
}

// Measures first, because the texture's size depends on the widest line, then draws each line at
// the baseline the layout gives it. An empty text, or a size below one pixel or NaN, gives an
// empty Raster.
Raster Rasteriser::text(const engine::Text& text, float pixelSize) {
    if (text.text().empty() || !(pixelSize >= 1)) return {};
    const std::vector<std::string> lines = frontend::draw::splitLines(text.text());
    selectFont(measure_, pixelSize, text.bold());
    cairo_font_extents_t font;
    cairo_font_extents(measure_, &font);
    double inkWidth = 0;
    for (const std::string& line : lines) {
        cairo_text_extents_t ink;
        cairo_text_extents(measure_, line.c_str(), &ink);
        inkWidth = std::max(inkWidth, ink.width);
    }
    const frontend::TextLayout layout = frontend::TextLayout::of(
        inkWidth, font.ascent, font.height, lines.size(), pixelSize, text.alignment(), maxSide_);
    return render(layout.width, layout.height, false, [&](cairo_t* cr) {
        CairoPainter painter(cr);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Drawn in white so that a tint applied later becomes the text's colour exactly; one
            // raster then serves every colour.
            painter.text(lines[i], {layout.x, layout.baseline(i)}, pixelSize,
                         engine::Paint::solid({1, 1, 1, 1}), text.alignment(), text.bold());
        }
    });
}

// Everything remembered under this texture goes before the texture does. A later texture may get
// the same address, and would otherwise be given the old one's copies and solid part.
void Rasteriser::release(const Raster& raster) {
    SDL_Texture* texture = textureOf(raster);
    solidParts_.erase(texture);
    dropCopiesWhere([texture](const auto& entry) { return entry.first.source == texture; });
    SDL_DestroyTexture(texture);
}

namespace {

// Each channel has its own byte, so two different tints never share a value.
Uint32 packed(SDL_Color c) {
    return (Uint32{c.r} << 24) | (Uint32{c.g} << 16) | (Uint32{c.b} << 8) | c.a;
}

}  // namespace

std::size_t Rasteriser::CopyHash::operator()(const CopyKey& k) const {
    std::size_t h = std::hash<const void*>()(k.source) ^
                    (static_cast<std::size_t>(k.width) * 0x9e3779b1u + k.height) ^
                    (static_cast<std::size_t>(k.tint) << 7);
    // Multiplying before mixing in each value makes the order count, so the same numbers in
    // another order normally hash differently.
    for (float v : k.shape) h = h * 1000003u ^ std::hash<float>()(v);
    return h;
}

// A scaled and tinted copy of the raster alone, with no shape in its key. On nullptr the caller
// has to draw the raster some other way, which also happens on the first request for a key (see
// keptCopy).
SDL_Texture* Rasteriser::sizedCopy(const Raster& raster, int width, int height, SDL_Color tint) {
    if (!software_ || width <= 0 || height <= 0) return nullptr;
    return keptCopy({textureOf(raster), width, height, packed(tint), {}},
                    [&] { return makeCopy(raster, width, height, tint); });
}

// Like sizedCopy, but `draw` paints the content. It runs only when the copy is made, so its result
// may depend on nothing beyond the raster, size, tint and shape that form the key.
SDL_Texture* Rasteriser::drawnCopy(const Raster& raster, int width, int height, SDL_Color tint,
                                   const Shape& shape, const std::function<void()>& draw) {
    if (!software_ || width <= 0 || height <= 0) return nullptr;
    return keptCopy({textureOf(raster), width, height, packed(tint), shape},
                    [&] { return paintCopy(width, height, draw); });
}

// The first request for a key only notes it and returns nullptr; the copy is made on the second. A
// size that appears once, as during a tween, thus never costs a texture. Asked for in frame 5 and
// again in frame 6, the copy is made in 6; not asked for in 6, the note is dropped when that frame
// ends.
SDL_Texture* Rasteriser::keptCopy(const CopyKey& key, const std::function<SDL_Texture*()>& make) {
    auto [entry, first] = copies_.try_emplace(key, Copy{nullptr, 0, frame_});
    Copy& copy = entry->second;
    copy.lastUsed = frame_;
    if (copy.texture || first) return copy.texture;
    copy.texture = make();
    // Without the erase, a failed copy would stay as a note and be tried again at the very next
    // request; now it has to be noted afresh first.
    if (!copy.texture) {
        copies_.erase(entry);
        return nullptr;
    }
    // Four bytes a pixel, so 200 by 100 counts as 80000. A mere note counts as zero, which lets
    // dropCopiesWhere subtract `bytes` for either kind.
    copy.bytes = static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height) * 4;
    copyBytes_ += copy.bytes;
    ++copyCount_;
    return copy.texture;
}

SDL_Texture* Rasteriser::paintCopy(int width, int height, const std::function<void()>& draw) {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy && paintInto(copy, width, height, draw)) return copy;
    if (copy) SDL_DestroyTexture(copy);
    return nullptr;
}

// Paints into one shared texture that is not remembered. Only the top left `width` by `height`
// part holds the result, and only until the next call.
SDL_Texture* Rasteriser::painted(int width, int height, const std::function<void()>& draw) {
    if (!software_ || width <= 0 || height <= 0) return nullptr;
    int w = 0, h = 0;
    if (paintScratch_) SDL_QueryTexture(paintScratch_, nullptr, nullptr, &w, &h);
    if (w < width || h < height) {
        if (paintScratch_) SDL_DestroyTexture(paintScratch_);
        // Each side keeps the larger of old and new, so the texture only grows: 300 by 100
        // followed by 100 by 200 gives 300 by 200, and both sizes then fit without another
        // allocation.
        paintScratch_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              std::max(w, width), std::max(h, height));
        if (!paintScratch_) return nullptr;
    }
    return paintInto(paintScratch_, width, height, draw) ? paintScratch_ : nullptr;
}

// Runs `draw` with `into` as the render target and afterwards puts back the target that was set
// before, so it can be called in the middle of drawing a frame.
bool Rasteriser::paintInto(SDL_Texture* into, int width, int height,
                           const std::function<void()>& draw) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, into) != 0) return false;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer_, &blend);
    const SDL_Rect area{0, 0, width, height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    // With blending on, filling with a transparent colour would leave the old pixels standing;
    // without it they are overwritten. Filling `area` rather than clearing the target spares the
    // rest of a larger scratch texture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &area);
    // `draw` starts with the colour and blend mode the caller had set, not with those of the
    // clearing.
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    draw();
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(into, SDL_BLENDMODE_BLEND);
    return true;
}

SDL_Texture* Rasteriser::makeCopy(const Raster& raster, int width, int height, SDL_Color tint) {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, width, height);
    if (copy && stretchInto(raster, copy, width, height, tint)) return copy;
    if (copy) SDL_DestroyTexture(copy);
    return nullptr;
}

// The uncached counterpart of sizedCopy, with the same rules as painted: the result fills the top
// left part of a shared texture and lasts until the next call.
SDL_Texture* Rasteriser::stretched(const Raster& raster, int width, int height, SDL_Color tint) {
    if (!software_ || width <= 0 || height <= 0) return nullptr;
    int w = 0, h = 0;
    if (scratch_) SDL_QueryTexture(scratch_, nullptr, nullptr, &w, &h);
    if (w < width || h < height) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratch_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              std::max(w, width), std::max(h, height));
        if (!scratch_) return nullptr;
    }
    return stretchInto(raster, scratch_, width, height, tint) ? scratch_ : nullptr;
}

// Scales the raster's pixels into the top left of `into` and bakes the tint in, so the result is
// to be drawn untinted. Both textures must be lockable, that is streaming; a raster that render
// had to make as a static texture fails at the first lock and gives false.
bool Rasteriser::stretchInto(const Raster& raster, SDL_Texture* into, int width, int height,
                             SDL_Color tint) {
    SDL_Texture* source = textureOf(raster);
    const SDL_Rect area{0, 0, width, height};
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0, toPitch = 0;
    bool made = SDL_LockTexture(source, nullptr, &from, &fromPitch) == 0;
    if (made) {
        made = SDL_LockTexture(into, &area, &to, &toPitch) == 0;
        if (made) {
            // These surfaces only wrap the locked memory. Freeing them leaves the pixels alone,
            // but they must go before the textures are unlocked.
            SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(
                from, raster.width, raster.height, 32, fromPitch, SDL_PIXELFORMAT_ARGB8888);
            SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(to, width, height, 32, toPitch,
                                                                  SDL_PIXELFORMAT_ARGB8888);
            made = src && dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0;
            SDL_FreeSurface(src);
            SDL_FreeSurface(dst);
            if (made) multiply(static_cast<unsigned char*>(to), toPitch, width, height, tint);
            SDL_UnlockTexture(into);
        }
        SDL_UnlockTexture(source);
    }
    return made;
}

// Finds a rectangle of fully opaque pixels round the raster's centre; an empty one means none was
// found or looked for. The answer is kept per texture, the empty one too, so the pixels are
// scanned once at most.
SDL_Rect Rasteriser::solidPart(const Raster& raster) {
    SDL_Texture* texture = textureOf(raster);
    const auto known = solidParts_.find(texture);
    if (known != solidParts_.end()) return known->second;
    SDL_Rect found{};
    void* pixels = nullptr;
    int pitch = 0;
    const int w = raster.width, h = raster.height;
    // Reading through a lock works because the software renderer hands out the texture's real
    // pixels; elsewhere a lock is meant for writing only.
    if (software_ && static_cast<long long>(w) * h >= kSolidPartPixels &&
        SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        auto solid = [&](int x, int y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const unsigned char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
            return (row[x] >> 24) == 0xff;
        };
        // Each row's run of solid pixels through the centre column; then the rows round the
        // centre row whose runs, cut to one another, give the largest rectangle.
        const int cx = w / 2, cy = h / 2;
        // A row whose centre pixel is not solid keeps 0 and 0, an empty run that ends the search
        // below.
        std::vector<int> left(static_cast<std::size_t>(h), 0),
            right(static_cast<std::size_t>(h), 0);
        for (int y = 0; y < h; ++y) {
            if (!solid(cx, y)) continue;
            int l = cx, r = cx + 1;
            while (l > 0 && solid(l - 1, y)) --l;
            while (r < w && solid(r, y)) ++r;
            left[static_cast<std::size_t>(y)] = l;
            right[static_cast<std::size_t>(y)] = r;
        }
        int l = 0, r = w;
        long long best = 0;
        // Grows by one row up and one down, and the shared run can only narrow. With five rows
        // solid over 20, 80, 100, 80 and 20 centred pixels, the areas are 100, 240 and 100, so the
        // middle three rows win, 80 wide. With an even height the topmost row is never reached.
        for (int d = 0; cy - d >= 0 && cy + d < h; ++d) {
            for (int y : {cy - d, cy + d}) {
                l = std::max(l, left[static_cast<std::size_t>(y)]);
                r = std::min(r, right[static_cast<std::size_t>(y)]);
            }
            const long long area = static_cast<long long>(r - l) * (2 * d + 1);
            // Once the shared run is empty it stays empty, so no taller rectangle can follow.
            if (r <= l) break;
            if (area > best) {
                best = area;
                found = {l, cy - d, r - l, 2 * d + 1};
            }
        }
        SDL_UnlockTexture(texture);
    }
    solidParts_.emplace(texture, found);
    return found;
}

// To be called once after each frame's drawing; the frame count it advances is the clock for every
// age here.
void Rasteriser::endFrame() {
    const std::uint64_t frame = frame_++;
    dropCopiesWhere([frame](const auto& entry) {
        const Copy& copy = entry.second;
        // A copy may sit idle for `kCopyIdleFrames` frames, a mere note only until the end of the
        // frame after its request.
        return copy.texture ? copy.lastUsed + kCopyIdleFrames <= frame : copy.lastUsed < frame;
    });
    // Over budget, whatever this frame did not use goes at once. Copies it did use stay, even if
    // they alone exceed the budget, since the next frame will probably want them again.
    if (copyBytes_ > kCopyBudgetBytes) {
        dropCopiesWhere([frame](const auto& entry) { return entry.second.lastUsed < frame; });
    }
}

template <class Drop>
void Rasteriser::dropCopiesWhere(Drop drop) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (drop(*it)) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
                --copyCount_;
            }
            // The totals are settled before the erase, which destroys the entry they are read
            // from.
            copyBytes_ -= it->second.bytes;
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

// Runs `paint` once per band and returns a texture with straight alpha. `opaque` is the caller's
// promise that every pixel gets covered, as the conversion is then left out.
Raster Rasteriser::render(int width, int height, bool opaque,
                          const std::function<void(cairo_t*)>& paint) {
    // The software renderer keeps a texture's pixels in plain memory, open through a lock:
    // the raster goes there at once, with no copy of it on the side.
    SDL_Texture* texture = nullptr;
    unsigned char* locked = nullptr;
    int pitch = 0;
    if (software_) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, width, height);
        void* pixels = nullptr;
        // Rows are used as 32-bit pixels and Cairo wants a stride that is a multiple of four, so
        // another pitch falls back to the static texture below.
        if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0 && pitch % 4 == 0) {
            locked = static_cast<unsigned char*>(pixels);
        } else if (texture) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    // An opaque picture is drawn into the texture itself where it can be: premultiplied and
    // straight alpha agree where every pixel is opaque. Anything else is drawn on a Cairo
    // surface first and converted.
    cairo_surface_t* surface = nullptr;
    unsigned char* data = locked;
    int stride = pitch;
    // Cairo's ARGB32 and SDL's ARGB8888 are both native 32-bit words with alpha on top, which is
    // why pixels can pass between them without reordering.
    if (!(opaque && locked)) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            if (texture) SDL_DestroyTexture(texture);
            return {};
        }
        cairo_surface_flush(surface);
        data = cairo_image_surface_get_data(surface);
        stride = cairo_image_surface_get_stride(surface);
    }
    // A large picture (a background, a panel) is drawn in bands on several threads, each
    // band its own Cairo surface over the same pixels, and so is the conversion.
    const Bands bands = bandsFor(width, height);
    inBands(bands, [&](int top, int bottom) {
        unsigned char* rows = data + static_cast<std::ptrdiff_t>(top) * stride;
        // Locked texture memory may hold anything, while a new Cairo surface starts out zeroed.
        if (!surface) std::memset(rows, 0, static_cast<std::size_t>(bottom - top) * stride);
        cairo_surface_t* band = cairo_image_surface_create_for_data(rows, CAIRO_FORMAT_ARGB32,
                                                                    width, bottom - top, stride);
        cairo_t* cr = cairo_create(band);
        // The shift lets `paint` keep using coordinates of the whole picture: a band starting at
        // row 500 moves everything up by 500, and what falls outside its surface is cut off.
        cairo_translate(cr, 0, -top);
        paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(band);
    });
    std::vector<std::uint32_t> pixels;
    if (!opaque) {
        unsigned char* out = locked;
        int outPitch = pitch;
        if (!out) {
            pixels.resize(static_cast<std::size_t>(width) * height);
            out = reinterpret_cast<unsigned char*>(pixels.data());
            outPitch = width * 4;
        }
        // Starts only after every band is painted, because inBands waits for its threads: a
        // transparent pixel looks at the rows above and below, which may belong to another band.
        // Output goes to separate memory for the same reason, so neighbours are still
        // premultiplied when read.
        inBands(bands, [&](int top, int bottom) {
            straighten(data, stride, width, height, top, bottom, out, outPitch);
        });
    }
    if (locked) {
        SDL_UnlockTexture(texture);
    } else {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    width, height);
        if (texture) {
            // The pixels are copied here, so the surface and the vector can go afterwards.
            SDL_UpdateTexture(texture, nullptr,
                              opaque ? static_cast<const void*>(data) : pixels.data(),
                              opaque ? stride : width * 4);
        }
    }
    if (surface) cairo_surface_destroy(surface);
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {reinterpret_cast<std::uintptr_t>(texture), width, height};
}

// More bands need both enough area and enough rows, so a wide but very low picture is not cut into
// slivers.
Rasteriser::Bands Rasteriser::bandsFor(int width, int height) {
    const long long area = static_cast<long long>(width) * height;
    const int threads = static_cast<int>(std::min(kMaxBands, std::thread::hardware_concurrency()));
    const long long byArea = area / kBandPixels;
    const int count = static_cast<int>(
        std::clamp<long long>(std::min<long long>(byArea, height / kMinBandRows), 1, threads));
    return {count, height};
}

// Splits the rows into bands and returns when all are done. Band 0 runs on the calling thread, so
// a single band starts no thread at all. `work` must cope with being called from several threads
// at once.
void Rasteriser::inBands(Bands bands, const std::function<void(int top, int bottom)>& work) {
    auto rowOf = [&](int band) {
        // Each band ends where the next begins, without gap or overlap: 10 rows in 4 bands split
        // at 0, 2, 5, 7 and 10. The product is taken in 64 bits so it cannot overflow.
        return static_cast<int>(static_cast<long long>(bands.rows) * band / bands.count);
    };
    std::vector<std::thread> helpers;
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(bands.count));
    auto run = [&](int band) {
        try {
            work(rowOf(band), rowOf(band + 1));
        } catch (...) {
            // An exception leaving a thread would end the program, so it is carried back to the
            // caller. Each band writes only its own slot, which needs no lock.
            failures[static_cast<std::size_t>(band)] = std::current_exception();
        }
    };
    for (int band = 1; band < bands.count; ++band) helpers.emplace_back(run, band);
    run(0);
    // All threads are joined before anything is rethrown, since they use this function's locals by
    // reference. If several bands failed, the topmost one's exception is reported.
    for (std::thread& helper : helpers) helper.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

// Converts rows `top` to `bottom` only, but needs the whole image in `data`, as it reads one row
// beyond the band on either side.
void Rasteriser::straighten(const unsigned char* data, int stride, int w, int h, int top,
                            int bottom, unsigned char* out, int outPitch) {
    auto at = [&](int x, int y) {
        return *reinterpret_cast<const std::uint32_t*>(
            data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4);
    };
    // SDL blends straight (not premultiplied) alpha on every renderer, the software one
    // included, so undo Cairo's premultiplication. A fully transparent pixel borrows the
    // colour of an opaque neighbour: filtering then fades an edge out instead of darkening it.
    auto straight = [](std::uint32_t p) -> std::uint32_t {
        const std::uint32_t a = p >> 24;
        if (a == 0 || a == 255) return p;
        auto channel = [&](int shift) {
            // Half of alpha is added to round to nearest: a channel of 64 at alpha 128 becomes
            // (16320 + 64) / 128 = 128. The cap holds a channel that exceeds its alpha, which
            // would otherwise spill into the next one.
            return std::min<std::uint32_t>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a);
        };
        return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    };
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = at(x, y);
            if ((p >> 24) == 0) {
                const int nx[4] = {x - 1, x + 1, x, x};
                const int ny[4] = {y, y, y - 1, y + 1};
                // Left, right, above, below: the first neighbour inside the image with any alpha
                // at all gives the colour. With none, the pixel stays as it was.
                for (int i = 0; i < 4; ++i) {
                    if (nx[i] < 0 || ny[i] < 0 || nx[i] >= w || ny[i] >= h) continue;
                    const std::uint32_t q = at(nx[i], ny[i]);
                    if ((q >> 24) != 0) {
                        // Only the colour is taken; alpha stays zero, so the pixel itself remains
                        // invisible.
                        p = straight(q) & 0x00ffffffu;
                        break;
                    }
                }
            } else {
                p = straight(p);
            }
            reinterpret_cast<std::uint32_t*>(out + static_cast<std::ptrdiff_t>(y) * outPitch)[x] =
                p;
        }
    }
}

}  // namespace sdl
