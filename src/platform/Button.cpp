/*
 * Keeps click handlers under ids, two switches and an optional hit area. The switch setters call
 * changed() only when the value differs, setHitArea each time. click() consults neither switch, so
 * its caller has to check them first.
 */
#include "platform/Button.h"

#include <algorithm>

namespace engine {

int Button::addListener(Handler handler) {
    // Ids are not reused, even after removeAllListeners, so an old id cannot remove a later
    // handler.
    const int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void Button::removeListener(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void Button::removeAllListeners() {
    handlers_.clear();
}

void Button::click() {
    // A handler may remove itself or others, or even add new ones: run the list as it
    // was when the click started, from a copy.
    const auto handlers = handlers_;
    // A handler removed during this click still runs in it; one added waits for the next click.
    for (const auto& [id, handler] : handlers) {
        if (handler) handler();
    }
}

void Button::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changed();
}

void Button::setInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    changed();
}

void Button::setHitArea(Vec2 size, Vec2 centre) {
    hitSize_ = size;
    hitCentre_ = centre;
    changed();
}

LocalRect Button::pressArea(Vec2 objectSize) const {
    const Vec2 half = objectSize * 0.5f;
    LocalRect area{{-half.x, -half.y}, {half.x, half.y}};
    // A zero or negative side means no hit area is set.
    if (hitSize_.x <= 0 || hitSize_.y <= 0) return area;
    const Vec2 hitHalf = hitSize_ * 0.5f;
    // The union of both rectangles: a 40 by 40 object with a 100 by 20 hit area centred at (10, 0)
    // takes x from -40 to 60 and y from -20 to 20.
    area.min = {std::min(area.min.x, hitCentre_.x - hitHalf.x),
                std::min(area.min.y, hitCentre_.y - hitHalf.y)};
    area.max = {std::max(area.max.x, hitCentre_.x + hitHalf.x),
                std::max(area.max.y, hitCentre_.y + hitHalf.y)};
    return area;
}

Button Button::cloneWithoutHandlers() const {
    Button copy;
    copy.enabled_ = enabled_;
    copy.interactable_ = interactable_;
    copy.hitSize_ = hitSize_;
    copy.hitCentre_ = hitCentre_;
    copy.spokenName_ = spokenName_;
    return copy;
}

}  // namespace engine
