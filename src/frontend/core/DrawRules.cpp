/*
 * Stateless helpers that read a scene's objects and transforms: which parts of an object show,
 * whether it is dimmed, how the world maps to pixels and how text splits into lines.
 */
#include "frontend/core/DrawRules.h"

#include <cmath>

#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace frontend::draw {

using engine::Affine2;
using engine::Color;
using engine::Image;
using engine::ParticleSystem;
using engine::SceneObject;
using engine::Text;
using engine::Vec2;

Affine2 worldToPixels(const engine::Scene& scene) {
    // Read off the scene's own (affine) world-to-screen map, with y turned downwards.
    const float height = static_cast<float>(scene.screenHeight());
    // The images of the origin and of the two unit vectors fix an affine map; subtracting `o`
    // leaves each axis's direction alone.
    const Vec2 o = scene.worldToScreen({0, 0});
    const Vec2 ex = scene.worldToScreen({1, 0}) - o;
    const Vec2 ey = scene.worldToScreen({0, 1}) - o;
    // On a screen 720 pixels high, a point at screen y 700 lands at 720 - 700 = 20.
    return Affine2{ex.x, -ex.y, ey.x, -ey.y, o.x, height - o.y};
}

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Vec2 axisScales(const Affine2& toPixels) {
    return {toPixels.applyVector({1, 0}).length(), toPixels.applyVector({0, 1}).length()};
}

bool degenerate(const Affine2& toPixels) {
    return std::fabs(toPixels.determinant()) < 1e-6f;
}

Shown shown(const SceneObject& object) {
    const Image* image = object.image();
    const Text* text = object.text();
    const ParticleSystem* particles = object.particleSystem();
    return {image && image->enabled() && image->color().a > 0,
            text && text->enabled() && !text->text().empty() && text->color().a > 0,
            particles && !particles->particles().empty()};
}

// Looks one level up only: a grandchild of a disabled button is not dimmed through it.
bool dimmed(const SceneObject& object) {
    auto off = [](const SceneObject* o) {
        return o && o->button() && !o->button()->interactable();
    };
    return off(&object) || off(object.parent());
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // After the last '\n' the count is npos, which takes the rest: "a\n" gives "a" and an
        // empty line.
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

}  // namespace frontend::draw
