#include "platform/Application.h"

#include <vector>

namespace engine {

namespace {
template <class Map, class... Args>
void notify(const Map& listeners, Args... args) {
    // A listener may add or remove listeners: walk a copy.
    const auto copy = listeners;
    for (const auto& [id, fn] : copy) {
        if (fn) fn(args...);
    }
}
}  // namespace

std::uint64_t Application::addFocusListener(std::function<void(bool)> fn) {
    focusListeners_[nextId_] = std::move(fn);
    return nextId_++;
}

std::uint64_t Application::addQuitListener(std::function<void()> fn) {
    quitListeners_[nextId_] = std::move(fn);
    return nextId_++;
}

void Application::removeListener(std::uint64_t id) {
    focusListeners_.erase(id);
    quitListeners_.erase(id);
}

void Application::setFocus(bool hasFocus) {
    if (hasFocus == focus_) return;
    focus_ = hasFocus;
    notify(focusListeners_, hasFocus);
}

void Application::quitting() {
    if (quit_) return;
    quit_ = true;
    notify(quitListeners_);
}

}  // namespace engine
