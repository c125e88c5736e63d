#include "frontend/core/DrawList.h"

#include <algorithm>
#include <cmath>

#include "frontend/core/DrawRules.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace frontend {

namespace {

using engine::Vec2;

bool takesPart(const engine::SceneObject& object) {
    return object.image() || object.text() || object.particleSystem() || object.button();
}

// True when the object shows a picture (or a plain colour) that is fully opaque and covers
// the whole screen, so nothing drawn before it can show.
bool hidesScreen(const Placement& placement, Vec2 screen) {
    const engine::SceneObject& object = *placement.object;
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
    if (draw::degenerate(placement.toPixels)) return false;
    // Every corner of the screen must fall inside the rectangle, in its own units.
    const engine::Affine2 toLocal = placement.toPixels.inverse();
    const Vec2 half = object.size() * 0.5f;
    const float slack = 1e-3f * std::max(half.x, half.y);
    for (Vec2 corner : {Vec2{0, 0}, Vec2{screen.x, 0}, Vec2{0, screen.y}, screen}) {
        const Vec2 p = toLocal.apply(corner);
        if (std::fabs(p.x) > half.x + slack || std::fabs(p.y) > half.y + slack) return false;
    }
    return true;
}

}  // namespace

void DrawList::place(const engine::Scene& scene) {
    width = scene.screenWidth();
    height = scene.screenHeight();
    view = draw::worldToPixels(scene);
    placements.clear();
    items.clear();
    sprites.clear();
    for (const engine::SceneObject* object : scene.drawOrder()) {
        if (!takesPart(*object)) continue;  // a group or an anchor: nothing of its own
        const engine::Affine2 world = object->worldMatrix();
        placements.push_back({object, world, view * world});
    }
    // What an opaque picture over the whole screen hides is neither drawn nor rasterised
    // (the splash screen over the table at start-up).
    const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
    covered = placements.size();
    while (covered > 0 && !hidesScreen(placements[covered - 1], screen)) --covered;
    covered = covered > 0 ? covered - 1 : 0;
}

}  // namespace frontend
