#include "platform/Button.h"

#include <algorithm>

namespace engine {

int Button::addListener(Handler handler) {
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

Button Button::cloneWithoutHandlers() const {
    Button copy;
    copy.enabled_ = enabled_;
    copy.interactable_ = interactable_;
    return copy;
}

}  // namespace engine
