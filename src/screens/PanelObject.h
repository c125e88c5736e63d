#pragma once
// What the panels and bars do to their scene objects, each in one place: the steps every
// panel's clip-end events share (an open panel stops being driven by its animator; a
// closed panel is hidden), opening and closing through the panel's triggers, and the
// small null-safe writes to buttons, scroll views and texts. Keeping them here keeps every
// panel's "hidden = inactive with animator enabled" rule identical.

#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

namespace panel {

/// Disables the animator of `panel` (no-op for a missing panel or animator).
void stopAnimator(engine::SceneObject* panel);
/// Enables the animator of `panel` so its next opening clip plays.
void armAnimator(engine::SceneObject* panel);
/// Deactivates `panel` (no-op when missing).
void hide(engine::SceneObject* panel);
/// Activates `panel` and fires `trigger` on its animator; a not yet consumed `opposite`
/// trigger is dropped so the latest request wins.
void open(engine::SceneObject* panel, const char* trigger, const char* opposite);
/// Enables the animator of `panel` and fires `trigger` on it (dropping `opposite`). A
/// hidden panel has nothing to animate: it only gets its animator enabled, so that a
/// remembered trigger cannot close it the next time it opens.
void close(engine::SceneObject* panel, const char* trigger, const char* opposite);
/// True when `panel` exists and is active itself.
bool isActive(const engine::SceneObject* panel);
/// True when `panel` exists and holds a button somewhere (itself included), so that a
/// player who sees it can also leave it; a panel without one would trap the game.
bool canBeLeft(const engine::SceneObject* panel);
/// Sets the scroll view of `object` on or off.
void setScroll(engine::SceneObject* object, bool on);
/// Adds a click handler to the button of `object` (no-op when it has no button).
void onClick(engine::SceneObject* object, std::function<void()> handler);
/// Shows `text` on the text of `object` (no-op when it has none).
void setText(engine::SceneObject* object, const std::string& text);

}  // namespace panel
