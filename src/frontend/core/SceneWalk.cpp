#include "frontend/core/SceneWalk.h"

#include <algorithm>
#include <cmath>

#include "frontend/core/DrawRules.h"
#include "frontend/core/RasterScale.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace frontend {

namespace {

using engine::Color;
using engine::Vec2;
using namespace draw;

// The disc drawn for particles without a picture, in picture units.
constexpr float kDotDiameter = 32;

}  // namespace

SceneWalk::SceneWalk(RasterMaker& maker) : maker_(maker), cache_(maker) {
    dot_.key = "dot";
    dot_.width = dot_.height = kDotDiameter;
    dot_.draw = [](engine::Painter& p) {
        p.circle({kDotDiameter / 2, kDotDiameter / 2}, kDotDiameter / 2);
        p.fill(engine::Paint::solid({1, 1, 1, 1}));
    };
}

const DrawList& SceneWalk::walk(const engine::Scene& scene, Covered covered) {
    list_.place(scene);
    const std::size_t first = covered == Covered::Skipped ? list_.covered : 0;
    // A cover lower down now hides less (the splash has gone from over the table).
    const engine::SceneObject* cover = first > 0 ? list_.placements[first].object : nullptr;
    uncovered_ = cover_ && cover != cover_ && first < coveredCount_;
    cover_ = cover;
    coveredCount_ = first;
    hidden_ = first > 0;
    for (std::size_t i = first; i < list_.placements.size(); ++i) add(i, true);
    return list_;
}

void SceneWalk::endFrame() {
    // What only the cover that went showed goes with it.
    if (uncovered_) cache_.releaseUnused();
    uncovered_ = false;
    cache_.endFrame();
}

std::uint64_t SceneWalk::prepareCovered(const engine::Scene& scene) {
    if (!hidden_) return 0;
    hidden_ = false;
    list_.place(scene);
    const std::uint64_t before = rasterisations_;
    for (std::size_t i = 0; i < list_.covered; ++i) add(i, false);
    return rasterisations_ - before;
}

void SceneWalk::add(std::size_t placement, bool particles) {
    const Placement& placed = list_.placements[placement];
    Shown shows = shown(*placed.object);
    shows.particles = shows.particles && particles;
    // Nothing shows of a card seen edge-on in the middle of its flip.
    if (!shows.any() || degenerate(placed.toPixels)) return;
    const std::optional<PixelBox> clip = clipOf(*placed.object);
    if (shows.image) addImage(placement, clip);
    if (shows.text) addText(placement, clip);
    if (shows.particles) addParticles(placement, clip);
}

DrawItem& SceneWalk::addItem(std::size_t placement, const Raster* raster, bool opaque,
                             const std::optional<PixelBox>& clip) {
    return list_.items.emplace_back(
        DrawItem{placement, raster, opaque, clip, list_.sprites.size(), 0});
}

void SceneWalk::addSprite(DrawItem& item, Sprite sprite) {
    list_.sprites.push_back(sprite);
    ++item.spriteCount;
}

void SceneWalk::addImage(std::size_t placement, const std::optional<PixelBox>& clip) {
    const Placement& placed = list_.placements[placement];
    const engine::SceneObject& object = *placed.object;
    const engine::Image& image = *object.image();
    Color color = image.color();
    if (dimmed(object)) color = times(color, kDimmed);
    const Vec2 size = object.size();
    const Sprite sprite{{-size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2}, color};
    const engine::PicturePtr& picture = image.picture();
    if (!picture) {
        // An image without a picture is a plain rectangle of its colour (overlays, bars).
        addSprite(addItem(placement, nullptr, color.a >= 1, clip), sprite);
        return;
    }
    if (!(picture->width > 0) || !(picture->height > 0)) return;
    if (picture->plain) {
        // A plain colour is filled, however large, rather than stretched from a raster.
        const Color fill = times(color, *picture->plain);
        if (fill.a > 0)
            addSprite(addItem(placement, nullptr, fill.a >= 1, clip),
                      {sprite.min, sprite.max, fill});
        return;
    }
    const Vec2 axes = axisScales(placed.toPixels);
    const float wanted =
        std::max(axes.x * size.x / picture->width, axes.y * size.y / picture->height);
    const Raster* raster = pictureRaster(*picture, wanted);
    if (!raster) return;
    // An opaque picture drawn at full strength replaces what is under it.
    addSprite(addItem(placement, raster, picture->opaque && color.a >= 1, clip), sprite);
}

void SceneWalk::addText(std::size_t placement, const std::optional<PixelBox>& clip) {
    const Placement& placed = list_.placements[placement];
    const engine::SceneObject& object = *placed.object;
    const engine::Text& text = *object.text();
    const Vec2 axes = axisScales(placed.toPixels);
    const float wanted = std::max(axes.x, axes.y);
    const bool coloured = maker_.textHasColour();
    auto keyFor = [&](int cls) {
        std::string key = "text:" + std::to_string(cls) + ":" + std::to_string(text.fontSize()) +
                          ":" + std::to_string(static_cast<int>(text.alignment())) +
                          (text.bold() ? "b:" : "r:");
        if (coloured) {
            const Color c = text.color();
            key +=
                std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ":";
        }
        return key + text.text();
    };
    const RasterScale::Choices choices = RasterScale::acceptable(wanted);
    const Raster* raster = nullptr;
    int cls = choices.classes[0];
    for (int i = 0; i < choices.count && !raster; ++i) {
        cls = choices.classes[static_cast<std::size_t>(i)];
        raster = cache_.find(keyFor(cls));
    }
    if (!raster) cls = choices.classes[0];
    const float scale = RasterScale::scaleOf(cls);
    const float pixelSize = text.fontSize() * scale;
    if (!raster) raster = keep(keyFor(cls), maker_.text(text, pixelSize));
    if (!raster) return;
    const int pad = textPad(pixelSize);

    // The box of the lines sits centred vertically in the object's rectangle and against the
    // side the alignment names.
    const float boxW = static_cast<float>(raster->width - 2 * pad) / scale;
    const float boxH = static_cast<float>(raster->height - 2 * pad) / scale;
    const Vec2 size = object.size();
    float left = -boxW / 2;
    if (text.alignment() == engine::TextAlign::Left) left = -size.x / 2;
    if (text.alignment() == engine::TextAlign::Right) left = size.x / 2 - boxW;
    const float margin = static_cast<float>(pad) / scale;
    // A raster that carries the text's colour is only faded, and darkened when dimmed.
    Color tint = coloured ? Color{1, 1, 1, text.color().a} : text.color();
    if (dimmed(object)) tint = times(tint, kDimmed);
    addSprite(
        addItem(placement, raster, false, clip),
        {{left - margin, -boxH / 2 - margin}, {left + boxW + margin, boxH / 2 + margin}, tint});
}

void SceneWalk::addParticles(std::size_t placement, const std::optional<PixelBox>& clip) {
    const Placement& placed = list_.placements[placement];
    const engine::ParticleSystem& system = *placed.object->particleSystem();
    const engine::PicturePtr& own = system.settings.picture;
    const engine::Picture& picture = own && own->width > 0 && own->height > 0 ? *own : dot_;
    const Vec2 axes = axisScales(placed.toPixels);
    const Raster* raster = pictureRaster(picture, std::max(axes.x, axes.y) * system.settings.size /
                                                      std::max(picture.width, picture.height));
    if (!raster) return;
    DrawItem& item = addItem(placement, raster, false, clip);
    for (const engine::Particle& particle : system.particles()) {
        const float half = particle.size / 2;
        const Vec2 p = particle.position;
        addSprite(item, {{p.x - half, p.y - half}, {p.x + half, p.y + half}, particle.color});
    }
}

const Raster* SceneWalk::pictureRaster(const engine::Picture& picture, float wantedScale) {
    // A soft picture asks for fewer pixels than the screen has.
    const float density = std::clamp(picture.rasterDensity, 1.0f / 64, 1.0f);
    wantedScale *= density;
    auto keyFor = [&](int cls) { return "picture:" + std::to_string(cls) + ":" + picture.key; };
    auto make = [&](int cls) {
        return keep(keyFor(cls), maker_.picture(picture, RasterScale::scaleOf(cls)));
    };
    // A picture stretched far beyond the screen (a backdrop sized to cover any window shape)
    // would need a raster of many screens, slow to draw and heavy to keep; it is drawn from
    // a raster of at most a couple of screens instead, or from a smaller one already made.
    const float screenPixels = static_cast<float>(list_.width) * static_cast<float>(list_.height);
    const float cap =
        density * std::sqrt(kMaxRasterScreens * screenPixels / (picture.width * picture.height));
    if (wantedScale > cap) {
        const int top = RasterScale::floorClass(cap);
        for (int cls = top; cls >= RasterScale::idealClass(0); --cls) {  // down to the least
            if (const Raster* raster = cache_.find(keyFor(cls))) return raster;
        }
        return make(top);
    }
    const RasterScale::Choices choices = RasterScale::acceptable(wantedScale);
    for (int i = 0; i < choices.count; ++i) {
        const std::size_t choice = static_cast<std::size_t>(i);
        if (const Raster* raster = cache_.find(keyFor(choices.classes[choice]))) return raster;
    }
    return make(choices.classes[0]);
}

const Raster* SceneWalk::keep(const std::string& key, Raster raster) {
    ++rasterisations_;
    return cache_.insert(key, raster);
}

std::optional<PixelBox> SceneWalk::clipOf(const engine::SceneObject& object) const {
    std::optional<PixelBox> clip;
    for (const engine::SceneObject* up = object.parent(); up; up = up->parent()) {
        if (!up->scrollView()) continue;
        const engine::Affine2 m = list_.view * up->worldMatrix();
        const Vec2 half = up->size() * 0.5f;
        PixelBox box{1e9f, 1e9f, -1e9f, -1e9f};
        for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y},
                            Vec2{-half.x, half.y}}) {
            const Vec2 p = m.apply(corner);
            box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
                   std::max(box.y1, p.y)};
        }
        if (clip) {
            box = {std::max(box.x0, clip->x0), std::max(box.y0, clip->y0),
                   std::min(box.x1, clip->x1), std::min(box.y1, clip->y1)};
        }
        clip = box;
    }
    return clip;
}

}  // namespace frontend
