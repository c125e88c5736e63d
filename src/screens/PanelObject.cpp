/*
 * Gives the panels shared helpers that check for a missing object or part before touching it. open
 * and close drive the animator through a pair of opposite triggers, and the clip-end events then
 * finish the job with stopAnimator or hide.
 */
#include "screens/PanelObject.h"

#include <algorithm>
#include <utility>

#include "platform/SceneObject.h"

namespace panel {

void stopAnimator(engine::SceneObject* panel) {
    if (panel && panel->animator()) panel->animator()->enabled = false;
}

void armAnimator(engine::SceneObject* panel) {
    if (panel && panel->animator()) panel->animator()->enabled = true;
}

void hide(engine::SceneObject* panel) {
    if (panel) panel->setActive(false);
}

// Does not enable the animator, so one switched off by stopAnimator has to be enabled again, by
// close or armAnimator, before the next opening.
void open(engine::SceneObject* panel, const char* trigger, const char* opposite) {
    if (!panel) return;
    panel->setActive(true);
    if (engine::Animator* animator = panel->animator()) {
        animator->resetTrigger(opposite);
        animator->setTrigger(trigger);
    }
}

void close(engine::SceneObject* panel, const char* trigger, const char* opposite) {
    // A panel without an animator is left as it is, still visible if it was active; only hide
    // deactivates it.
    if (!panel || !panel->animator()) return;
    engine::Animator& animator = *panel->animator();
    animator.enabled = true;
    animator.resetTrigger(opposite);
    if (panel->activeSelf()) animator.setTrigger(trigger);
}

bool isActive(const engine::SceneObject* panel) {
    return panel && panel->activeSelf();
}

bool canBeLeft(const engine::SceneObject* panel) {
    if (panel == nullptr) return false;
    // Searches the panel and then its children depth first, ignoring active state, so a button on
    // an inactive child counts too.
    if (panel->button()) return true;
    const auto children = panel->children();
    return std::any_of(children.begin(), children.end(),
                       [](const engine::SceneObject* child) { return canBeLeft(child); });
}

void setScroll(engine::SceneObject* object, bool on) {
    if (object && object->scrollView()) object->scrollView()->enabled = on;
}

void onClick(engine::SceneObject* object, std::function<void()> handler) {
    if (object && object->button()) object->button()->addListener(std::move(handler));
}

void setText(engine::SceneObject* object, const std::string& text) {
    if (object && object->text()) object->text()->setText(text);
}

}  // namespace panel
