/*
 * Keeps focus and quit listeners in two maps and calls them when the state changes. Both maps draw
 * ids from one counter, so an id belongs to a single listener and removeListener can simply try
 * both.
 */
#include "platform/Application.h"

#include "platform/Guarded.h"

namespace engine {

namespace {
template <class Map, class... Args>
void notify(Log& log, std::string_view what, const Map& listeners, Args... args) {
    // A listener may add or remove listeners: walk a copy.
    const auto copy = listeners;
    // The map's rising ids give the adding order; a listener removed during the walk is still
    // called this once.
    for (const auto& entry : copy) {
        const auto& fn = entry.second;  // a named reference: clang 14 cannot capture bindings
        if (fn) guarded(log, what, [&] { fn(args...); });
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
    notify(log_, "focus listener", focusListeners_, hasFocus);
}

void Application::quitting() {
    if (quit_) return;
    // Set before notifying, so a listener that calls quitting again returns at once.
    quit_ = true;
    notify(log_, "quit listener", quitListeners_);
}

}  // namespace engine
