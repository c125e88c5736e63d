/*
 * Draws a scene on the browser canvas by painting pictures and texts once into cached rasters and
 * then placing those rasters with each object's transform. A frame walks the scene in draw order;
 * every shown object sets its clip and then draws its image, text and particles. Rasters are keyed
 * by content and by a scale class, so movement and small changes of size reuse them, while a miss
 * paints a new one through CanvasPainter. The view matrix and screen area set at the start of the
 * frame serve all later steps, and clip_ mirrors the clip last given to the canvas.
 */
#include "frontend/web/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/web/CanvasPainter.h"
#include "frontend/web/Js.h"
#include "platform/DrawRules.h"
#include "platform/RasterScale.h"
#include "platform/SceneObject.h"

namespace web {

namespace {

using engine::RasterScale;
using engine::Vec2;
using namespace engine::draw;

// A picture stretched far beyond the screen (a backdrop sized for any shape) is drawn from a
// raster of at most this many screens' pixels.
constexpr float kMaxRasterScreens = 2;

}  // namespace

void CanvasRenderer::draw(const engine::Scene& scene) {
    const float height = static_cast<float>(scene.screenHeight());
    view_ = engine::draw::worldToPixels(scene);
    // Set before any object is drawn, because pictureRaster limits its raster sizes by it.
    screenPixels_ = static_cast<float>(scene.screenWidth()) * height;
    tp_frame_begin();
    for (const engine::SceneObject* object : scene.drawOrder()) drawObject(*object);
    // Leaves the canvas unclipped and clip_ empty, so that the next frame's first comparison in
    // clipFor starts from the truth.
    if (clip_) tp_clip_none();
    clip_.reset();
    cache_.endFrame();
}

// Objects that show nothing or have collapsed to a line return before clipFor, so they cause no
// clip changes. The image comes first, so text and particles of the same object lie over it.
void CanvasRenderer::drawObject(const engine::SceneObject& object) {
    const engine::draw::Shown shows = engine::draw::shown(object);
    if (!shows.any()) return;
    const Affine2 toPixels = view_ * object.worldMatrix();
    if (degenerate(toPixels)) return;  // a card seen edge-on in the middle of its flip
    clipFor(object);
    if (shows.image) drawImage(object, toPixels);
    if (shows.text) drawText(object, toPixels);
    if (shows.particles) drawParticles(object, toPixels);
}

void CanvasRenderer::drawRaster(const RasterCache::Entry& raster, const Affine2& toPixels,
                                Vec2 centre, Vec2 size, engine::Color tint) {
    // Row 0 of a raster is its top, which is local max y: the canvas draws in a space with y
    // turned down.
    const float brightness = std::max({tint.r, tint.g, tint.b});
    // Turning y down negates the matrix's second column and the rectangle's y. With centre.y 10
    // and size.y 4 the local top edge 12 becomes -12, and the rectangle runs down to -8. The tint
    // is passed as alpha and its brightest channel only: a grey of 0.5 gives brightness 0.5.
    tp_draw_raster(raster.id, toPixels.a, toPixels.b, -toPixels.c, -toPixels.d, toPixels.tx,
                   toPixels.ty, centre.x - size.x / 2, -(centre.y + size.y / 2), size.x, size.y,
                   tint.a, brightness);
}

void CanvasRenderer::drawImage(const engine::SceneObject& object, const Affine2& toPixels) {
    const engine::Image& image = *object.image();
    engine::Color color = image.color();
    if (dimmed(object)) color = times(color, kDimmed);
    const Vec2 size = object.size();
    const engine::PicturePtr& picture = image.picture();
    if (!picture) {
        // An image without a picture is a plain rectangle of its colour (overlays, bars).
        tp_fill_quad(toPixels.a, toPixels.b, -toPixels.c, -toPixels.d, toPixels.tx, toPixels.ty,
                     -size.x / 2, -size.y / 2, size.x, size.y, color.r, color.g, color.b, color.a);
        return;
    }
    // Written as a negated comparison so that a NaN size is turned away along with zero and
    // negative ones, before the divisions below.
    if (!(picture->width > 0) || !(picture->height > 0)) return;
    const Vec2 axes = axisScales(toPixels);
    // The more demanding axis decides, so neither direction lacks pixels. A 100 x 100 picture on a
    // 200 x 50 object at 2 pixels per unit wants 4 across and 1 down, and gets 4.
    const float wanted =
        std::max(axes.x * size.x / picture->width, axes.y * size.y / picture->height);
    if (const RasterCache::Entry* raster = pictureRaster(*picture, wanted)) {
        drawRaster(*raster, toPixels, {0, 0}, size, color);
    }
}

void CanvasRenderer::drawText(const engine::SceneObject& object, const Affine2& toPixels) {
    const engine::Text& text = *object.text();
    const Vec2 axes = axisScales(toPixels);
    const int cls = RasterScale::idealClass(std::max(axes.x, axes.y));
    const float scale = RasterScale::scaleOf(cls);
    const float pixelSize = text.fontSize() * scale;
    // Text under one pixel high is skipped, before any raster is looked up or made.
    if (!(pixelSize >= 1)) return;
    const engine::Color color = text.color();
    // Texts are drawn in their colour (the canvas cannot tint a raster); only alpha varies.
    const std::string key = "text:" + std::to_string(cls) + ":" + std::to_string(text.fontSize()) +
                            ":" + std::to_string(static_cast<int>(text.alignment())) +
                            (text.bold() ? "b:" : "r:") + std::to_string(color.r) + "," +
                            std::to_string(color.g) + "," + std::to_string(color.b) + ":" +
                            text.text();
    // The key holds the colour without its alpha, so a fading text keeps using one raster; the
    // alpha arrives with the tint below.
    const RasterCache::Entry* raster = cache_.find(key);
    // Needed for a cached raster too: the placement below subtracts the same padding that was
    // added when the raster was made.
    const int pad = textPad(pixelSize);
    if (!raster) {
        const std::vector<std::string> lines = engine::draw::splitLines(text.text());
        float metrics[3] = {0, 0, 0};
        float boxWidth = 0;
        for (const std::string& line : lines) {
            // Fills in width, ascent and line height. The widest line sets the box; the other two
            // are read after the loop, from the last line measured, as all lines share one font
            // size and weight.
            tp_text_metrics(line.c_str(), pixelSize, text.bold() ? 1 : 0, metrics);
            boxWidth = std::max(boxWidth, metrics[0]);
        }
        const float ascent = metrics[1], lineHeight = metrics[2];
        // A widest line of 100.2 pixels with a pad of 4 gives 101 + 8 = 109. The cap cuts off what
        // an extremely long line has beyond it.
        const int w = std::min(kMaxSide, static_cast<int>(std::ceil(boxWidth)) + 2 * pad);
        const int h = std::min(
            kMaxSide,
            static_cast<int>(std::ceil(lineHeight * static_cast<float>(lines.size()))) + 2 * pad);
        const int id = tp_raster_begin(w, h);
        CanvasPainter painter;
        const float x = text.alignment() == engine::TextAlign::Left ? static_cast<float>(pad)
                        : text.alignment() == engine::TextAlign::Centre
                            ? w / 2.0f
                            : static_cast<float>(w - pad);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // With pad 4, ascent 16 and line height 24 the first baseline is at 20 and the second
            // at 44.
            const float baseline = static_cast<float>(pad) + ascent + lineHeight * i;
            painter.text(lines[i], {x, baseline}, pixelSize,
                         engine::Paint::solid({color.r, color.g, color.b, 1}), text.alignment(),
                         text.bold());
        }
        tp_raster_end();
        ++rasterisations_;
        raster = cache_.insert(key, id, w, h);
    }
    if (!raster) return;
    // The box of the lines sits centred vertically in the object's rectangle and against the
    // side the alignment names.
    const float boxW = static_cast<float>(raster->width - 2 * pad) / scale;
    // Dividing by the scale turns raster pixels back into the object's own units.
    const float margin = static_cast<float>(pad) / scale;
    const Vec2 size = object.size();
    float left = -boxW / 2;
    if (text.alignment() == engine::TextAlign::Left) left = -size.x / 2;
    if (text.alignment() == engine::TextAlign::Right) left = size.x / 2 - boxW;
    const Vec2 drawn{static_cast<float>(raster->width) / scale,
                     static_cast<float>(raster->height) / scale};
    engine::Color tint{1, 1, 1, color.a};
    if (dimmed(object)) tint = times(tint, kDimmed);
    // The padding hangs outside the text's box. For left alignment in a width of 200, with boxW 80
    // and margin 2, left is -100 and the raster is 84 wide, so its centre is -102 + 42 = -60 and
    // the letters start at -100.
    drawRaster(*raster, toPixels, {left - margin + drawn.x / 2, 0}, drawn, tint);
}

void CanvasRenderer::drawParticles(const engine::SceneObject& object, const Affine2& toPixels) {
    const engine::ParticleSystem& system = *object.particleSystem();
    const engine::PicturePtr& picture = system.settings.picture;
    if (!picture || !(picture->width > 0) || !(picture->height > 0)) return;
    const Vec2 axes = axisScales(toPixels);
    // One raster serves the whole system, sized from the settings; each particle then stretches it
    // to its own size, so growing or shrinking particles need no new rasters.
    const RasterCache::Entry* raster =
        pictureRaster(*picture, std::max(axes.x, axes.y) * system.settings.size /
                                    std::max(picture->width, picture->height));
    if (!raster) return;
    for (const engine::Particle& particle : system.particles()) {
        drawRaster(*raster, toPixels, particle.position, {particle.size, particle.size},
                   particle.color);
    }
}

// Finds or makes a raster of the picture at about the wanted pixels per picture unit. The result
// may be coarser or finer than asked, which is harmless to the layout because drawRaster stretches
// it to the object's rectangle.
const RasterCache::Entry* CanvasRenderer::pictureRaster(const engine::Picture& picture,
                                                        float wantedScale) {
    // A soft picture asks for fewer pixels than the screen has.
    const float density = std::clamp(picture.rasterDensity, 1.0f / 64, 1.0f);
    wantedScale *= density;
    // Solves width * height * scale² = allowed pixels for the scale. A 2000 x 1000 picture on a
    // 1000 x 1000 screen may have 2 million pixels, so its cap is 1 at full density and 0.5 at
    // half.
    const float cap =
        density * std::sqrt(kMaxRasterScreens * screenPixels_ / (picture.width * picture.height));
    int cls = RasterScale::idealClass(std::min(wantedScale, cap));
    if (wantedScale > cap) cls = RasterScale::floorClass(cap);
    auto keyFor = [&](int c) { return "picture:" + std::to_string(c) + ":" + picture.key; };
    const RasterScale::Choices choices = RasterScale::acceptable(wantedScale);
    // Under the cap any acceptable class already cached will do, which spares repainting while an
    // object changes size slightly. Over it only the capped class is looked up, as the others
    // could be too large.
    if (wantedScale <= cap) {
        for (int i = 0; i < choices.count; ++i) {
            const int choice = choices.classes[static_cast<std::size_t>(i)];
            if (const RasterCache::Entry* entry = cache_.find(keyFor(choice))) return entry;
        }
    } else if (const RasterCache::Entry* entry = cache_.find(keyFor(cls))) {
        return entry;
    }
    float scale = RasterScale::scaleOf(cls);
    const float longest = std::max(picture.width, picture.height) * scale;
    // Shrinks both sides alike, keeping the proportions. The cache key still names the class, not
    // this reduced scale.
    if (longest > kMaxSide) scale *= kMaxSide / longest;
    const int w = std::clamp(static_cast<int>(std::ceil(picture.width * scale)), 1, kMaxSide);
    const int h = std::clamp(static_cast<int>(std::ceil(picture.height * scale)), 1, kMaxSide);
    const int id = tp_raster_begin(w, h);
    // A picture without a draw function gets nothing painted, yet its raster is cached like any
    // other.
    if (picture.draw) {
        CanvasPainter painter;
        // Stretch exactly onto the whole raster, as the picture will be onto its rectangle.
        painter.scale(w / picture.width, h / picture.height);
        picture.draw(painter);
    }
    tp_raster_end();
    ++rasterisations_;
    return cache_.insert(keyFor(cls), id, w, h);
}

// Clips to the scroll views above the object. The walk starts at the parent, so a scroll view's
// own image is not cut by its own box.
void CanvasRenderer::clipFor(const engine::SceneObject& object) {
    std::optional<Box> clip;
    for (const engine::SceneObject* up = object.parent(); up; up = up->parent()) {
        if (!up->scrollView()) continue;
        const Affine2 m = view_ * up->worldMatrix();
        const Vec2 half = up->size() * 0.5f;
        // Starts inside out, so that the first corner replaces all four limits. Taking all corners
        // gives the upright box around a rotated view.
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y},
                            Vec2{-half.x, half.y}}) {
            const Vec2 p = m.apply(corner);
            box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
                   std::max(box.y1, p.y)};
        }
        // Nested views clip to their overlap: 0 to 100 within 50 to 200 leaves 50 to 100.
        if (clip) {
            box = {std::max(box.x0, clip->x0), std::max(box.y0, clip->y0),
                   std::min(box.x1, clip->x1), std::min(box.y1, clip->y1)};
        }
        clip = box;
    }
    // Neighbours in draw order often share a clip; the canvas is told only when it changes.
    if (clip == clip_) return;
    clip_ = clip;
    if (!clip) {
        tp_clip_none();
        return;
    }
    // Views that do not overlap leave x1 below x0 or y1 below y0; the size is then held at 0,
    // which hides the object instead of passing a negative size.
    tp_clip_rect(clip->x0, clip->y0, std::max(0.0f, clip->x1 - clip->x0),
                 std::max(0.0f, clip->y1 - clip->y0));
}

}  // namespace web
