#pragma once
// What every front end that draws the scene does alike: how a disabled button looks, how a
// text's lines and margin are laid out, and the arithmetic of a drawn object's transform.

#include <string>
#include <vector>

#include "platform/Affine2.h"
#include "platform/Painter.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace frontend::draw {

/// The tint of a button that cannot be pressed: greyed and half transparent.
inline constexpr engine::Color kDimmed{0.784f, 0.784f, 0.784f, 0.502f};

/// The map from world units to the scene's screen pixels counted as a front end draws them:
/// from the top-left corner, y down.
engine::Affine2 worldToPixels(const engine::Scene& scene);
/// The component-wise product of two colours (a tint applied to a colour).
engine::Color times(engine::Color a, engine::Color b);
/// Pixels per local unit along the local x and y axes of `toPixels`.
engine::Vec2 axisScales(const engine::Affine2& toPixels);
/// True when the transform flattens its object to a line or a point (a card seen edge-on
/// in the middle of its flip): nothing of it shows.
bool degenerate(const engine::Affine2& toPixels);
/// True when the object is a button that takes no press, or a caption or icon of one: it is
/// drawn tinted kDimmed, so a disabled button reads as one as a whole.
bool dimmed(const engine::SceneObject& object);
/// What of an object a front end draws; an object showing none of it is skipped.
struct Shown {
    bool image = false;      ///< an enabled picture that is not fully transparent
    bool text = false;       ///< an enabled, non-empty text that is not fully transparent
    bool particles = false;  ///< a particle system with live particles
    bool any() const { return image || text || particles; }
};
Shown shown(const engine::SceneObject& object);
/// The lines of a text, split at '\n' (an empty text is one empty line).
std::vector<std::string> splitLines(const std::string& text);
/// The margin, in pixels, left around a text's lines rasterised at `pixelSize`: room for
/// ink beyond the font's nominal box (accents, overhanging glyphs).
inline int textPad(float pixelSize) {
    return static_cast<int>(pixelSize * 0.25f) + 2;
}

}  // namespace frontend::draw
