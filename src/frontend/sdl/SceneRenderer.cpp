#include "frontend/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawRules.h"
#include "platform/RasterScale.h"
#include "platform/SceneObject.h"

namespace sdl {

namespace {

using engine::RasterScale;
using engine::Vec2;

using engine::draw::axisScales;
using engine::draw::degenerate;
using engine::draw::dimmed;
using engine::draw::kDimmed;
using engine::draw::times;

// Particles without a picture are drawn as this disc, scaled.
constexpr int kDotDiameter = 32;

SDL_Color toSdl(engine::Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), rasteriser_(renderer) {}

void SceneRenderer::draw(const engine::Scene& scene) {
    const std::vector<engine::SceneObject*> order = scene.drawOrder();
    const std::size_t first = beginFrame(scene, order);
    // A cover lower down now hides less (the splash has gone from over the table).
    const engine::SceneObject* cover = first > 0 ? order[first] : nullptr;
    const bool uncovered = cover_ && cover != cover_ && first < coveredCount_;
    cover_ = cover;
    coveredCount_ = first;
    hidden_ = first > 0;
    for (std::size_t i = first; i < order.size(); ++i) drawObject(*order[i]);
    if (clip_) SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    // What only the cover that went showed goes with it.
    if (uncovered) cache_.releaseUnused();
    cache_.endFrame();
}

std::uint64_t SceneRenderer::prepareHidden(const engine::Scene& scene) {
    if (!hidden_) return 0;
    hidden_ = false;
    const std::vector<engine::SceneObject*> order = scene.drawOrder();
    const std::size_t first = beginFrame(scene, order);
    const std::uint64_t before = rasterisations_;
    preparing_ = true;
    for (std::size_t i = 0; i < first; ++i) drawObject(*order[i]);
    preparing_ = false;
    return rasterisations_ - before;
}

std::size_t SceneRenderer::beginFrame(const engine::Scene& scene,
                                      const std::vector<engine::SceneObject*>& order) {
    const float height = static_cast<float>(scene.screenHeight());
    view_ = engine::draw::worldToPixels(scene);
    screenSize_ = {static_cast<float>(scene.screenWidth()), height};
    screenPixels_ = screenSize_.x * screenSize_.y;
    // What an opaque picture over the whole screen hides is neither drawn nor rasterised
    // (the splash screen over the table at start-up).
    std::size_t first = order.size();
    while (first > 0 && !hidesScreen(*order[first - 1])) --first;
    return first > 0 ? first - 1 : 0;
}

void SceneRenderer::drawObject(const engine::SceneObject& object) {
    engine::draw::Shown shows = engine::draw::shown(object);
    shows.particles = shows.particles && !preparing_;
    if (!shows.any()) return;
    const Affine2 toPixels = view_ * object.worldMatrix();
    if (!preparing_) clipFor(object);
    if (shows.image) drawImage(object, toPixels);
    if (shows.text) drawText(object, toPixels);
    if (shows.particles) drawParticles(object, toPixels);
}

bool SceneRenderer::hidesScreen(const engine::SceneObject& object) const {
    const engine::Image* image = object.image();
    if (!image || !image->enabled() || image->color().a < 1) return false;
    const engine::PicturePtr& picture = image->picture();
    if (picture && !picture->opaque) return false;
    if (const engine::Button* button = object.button(); button && !button->interactable()) {
        return false;  // drawn dimmed, half transparent
    }
    for (const engine::SceneObject* up = object.parent(); up; up = up->parent()) {
        if (up->scrollView()) return false;  // clipped to its viewport
    }
    const Affine2 toPixels = view_ * object.worldMatrix();
    if (degenerate(toPixels)) return false;
    // Every corner of the screen must fall inside the rectangle, in its own units.
    const Affine2 toLocal = toPixels.inverse();
    const Vec2 half = object.size() * 0.5f;
    const float slack = 1e-3f * std::max(half.x, half.y);
    for (Vec2 corner : {Vec2{0, 0}, Vec2{screenSize_.x, 0}, Vec2{0, screenSize_.y}, screenSize_}) {
        const Vec2 p = toLocal.apply(corner);
        if (std::fabs(p.x) > half.x + slack || std::fabs(p.y) > half.y + slack) return false;
    }
    return true;
}

void SceneRenderer::drawImage(const engine::SceneObject& object, const Affine2& toPixels) {
    if (degenerate(toPixels)) return;  // a card seen edge-on in the middle of its flip
    const engine::Image& image = *object.image();
    engine::Color color = image.color();
    if (dimmed(object)) color = times(color, kDimmed);
    const Vec2 size = object.size();
    const Quad quad{{-size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2}};
    const engine::PicturePtr& picture = image.picture();
    if (!picture) {
        // An image without a picture is a plain rectangle of its colour (overlays, bars).
        appendQuad(toPixels, quad, toSdl(color));
        flush(nullptr);
        return;
    }
    if (!(picture->width > 0) || !(picture->height > 0)) return;
    const Vec2 axes = axisScales(toPixels);
    const float wanted =
        std::max(axes.x * size.x / picture->width, axes.y * size.y / picture->height);
    const TextureCache::Entry* entry = pictureTexture(*picture, wanted);
    if (!entry) return;
    // An opaque picture drawn at full strength replaces what is under it: no blending,
    // which spares the software renderer a scratch surface per scaled draw.
    SDL_SetTextureBlendMode(
        entry->texture, picture->opaque && color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    appendQuad(toPixels, quad, toSdl(color));
    flush(entry->texture);
}

void SceneRenderer::drawText(const engine::SceneObject& object, const Affine2& toPixels) {
    if (degenerate(toPixels)) return;
    const engine::Text& text = *object.text();
    const Vec2 axes = axisScales(toPixels);
    const float wanted = std::max(axes.x, axes.y);
    auto keyFor = [&](int cls) {
        return "text:" + std::to_string(cls) + ":" + std::to_string(text.fontSize()) + ":" +
               std::to_string(static_cast<int>(text.alignment())) + (text.bold() ? "b:" : "r:") +
               text.text();
    };
    const RasterScale::Choices choices = RasterScale::acceptable(wanted);
    const TextureCache::Entry* entry = nullptr;
    int cls = choices.classes[0];
    for (int i = 0; i < choices.count && !entry; ++i) {
        cls = choices.classes[static_cast<std::size_t>(i)];
        entry = cache_.find(keyFor(cls));
    }
    if (!entry) cls = choices.classes[0];
    const float scale = RasterScale::scaleOf(cls);
    const float pixelSize = text.fontSize() * scale;
    if (!entry) {
        const TextRaster raster =
            rasteriser_.text(text.text(), pixelSize, text.bold(), text.alignment());
        ++rasterisations_;
        entry = cache_.insert(keyFor(cls), raster.texture, raster.width, raster.height);
    }
    if (!entry) return;
    const int pad = Rasteriser::textPad(pixelSize);

    // The box of the lines sits centred vertically in the object's rectangle and against the
    // side the alignment names.
    const float boxW = static_cast<float>(entry->width - 2 * pad) / scale;
    const float boxH = static_cast<float>(entry->height - 2 * pad) / scale;
    const Vec2 size = object.size();
    float left = -boxW / 2;
    if (text.alignment() == engine::TextAlign::Left) left = -size.x / 2;
    if (text.alignment() == engine::TextAlign::Right) left = size.x / 2 - boxW;
    const float margin = static_cast<float>(pad) / scale;
    const Quad quad{{left - margin, -boxH / 2 - margin}, {left + boxW + margin, boxH / 2 + margin}};
    const engine::Color color = dimmed(object) ? times(text.color(), kDimmed) : text.color();
    appendQuad(toPixels, quad, toSdl(color));
    flush(entry->texture);
}

void SceneRenderer::drawParticles(const engine::SceneObject& object, const Affine2& toPixels) {
    if (degenerate(toPixels)) return;
    const engine::ParticleSystem& system = *object.particleSystem();
    const TextureCache::Entry* entry = nullptr;
    if (const engine::PicturePtr& picture = system.settings.picture;
        picture && picture->width > 0 && picture->height > 0) {
        const Vec2 axes = axisScales(toPixels);
        entry = pictureTexture(*picture, std::max(axes.x, axes.y) * system.settings.size /
                                             std::max(picture->width, picture->height));
    } else {
        entry = cache_.find("dot");
        if (!entry) {
            const Raster dot = rasteriser_.dot(kDotDiameter);
            ++rasterisations_;
            entry = cache_.insert("dot", dot.texture, dot.width, dot.height);
        }
    }
    if (!entry) return;
    for (const engine::Particle& particle : system.particles()) {
        const float half = particle.size / 2;
        const Vec2 p = particle.position;
        appendQuad(toPixels, {{p.x - half, p.y - half}, {p.x + half, p.y + half}},
                   toSdl(particle.color));
    }
    flush(entry->texture);
}

const TextureCache::Entry* SceneRenderer::pictureTexture(const engine::Picture& picture,
                                                         float wantedScale) {
    // A soft picture asks for fewer pixels than the screen has.
    const float density = std::clamp(picture.rasterDensity, 1.0f / 64, 1.0f);
    wantedScale *= density;
    auto keyFor = [&](int cls) { return "picture:" + std::to_string(cls) + ":" + picture.key; };
    auto make = [&](int cls) {
        const Raster raster = rasteriser_.picture(picture, RasterScale::scaleOf(cls));
        ++rasterisations_;
        return cache_.insert(keyFor(cls), raster.texture, raster.width, raster.height);
    };
    // A picture stretched far beyond the screen (a backdrop sized to cover any window shape)
    // would need a raster of many screens, slow to draw and heavy to keep; it is drawn from
    // a raster of at most a couple of screens instead, or from a smaller one already made.
    const float cap =
        density * std::sqrt(kMaxRasterScreens * screenPixels_ / (picture.width * picture.height));
    if (wantedScale > cap) {
        const int top = RasterScale::floorClass(cap);
        for (int cls = top; cls >= RasterScale::idealClass(0); --cls) {  // down to the least
            if (const TextureCache::Entry* entry = cache_.find(keyFor(cls))) return entry;
        }
        return make(top);
    }
    const RasterScale::Choices choices = RasterScale::acceptable(wantedScale);
    for (int i = 0; i < choices.count; ++i) {
        const std::size_t choice = static_cast<std::size_t>(i);
        if (const TextureCache::Entry* entry = cache_.find(keyFor(choices.classes[choice]))) {
            return entry;
        }
    }
    return make(choices.classes[0]);
}

void SceneRenderer::appendQuad(const Affine2& toPixels, Quad quad, SDL_Color color) {
    // Texture row 0 is the picture's top, which is local max y.
    Vec2 corners[4] = {{quad.min.x, quad.max.y},
                       {quad.max.x, quad.max.y},
                       {quad.max.x, quad.min.y},
                       {quad.min.x, quad.min.y}};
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
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(SDL_Vertex{{corners[i].x, corners[i].y}, color, uv[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
}

void SceneRenderer::flush(SDL_Texture* texture) {
    if (!indices_.empty() && !preparing_) {
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

void SceneRenderer::clipFor(const engine::SceneObject& object) {
    std::optional<SDL_Rect> clip;
    for (const engine::SceneObject* up = object.parent(); up; up = up->parent()) {
        if (!up->scrollView()) continue;
        const Affine2 m = view_ * up->worldMatrix();
        const Vec2 half = up->size() * 0.5f;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y},
                            Vec2{-half.x, half.y}}) {
            const Vec2 p = m.apply(corner);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        SDL_Rect viewport{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
        viewport.w = std::max(0, static_cast<int>(std::ceil(x1)) - viewport.x);
        viewport.h = std::max(0, static_cast<int>(std::ceil(y1)) - viewport.y);
        if (clip) {
            SDL_Rect both;
            if (!SDL_IntersectRect(&*clip, &viewport, &both)) both = {viewport.x, viewport.y, 0, 0};
            clip = both;
        } else {
            clip = viewport;
        }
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
