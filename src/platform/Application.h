#pragma once
// The application's focus and quit notifications, from the front end to the game.

#include <cstdint>
#include <functional>
#include <map>

#include "platform/Log.h"

namespace engine {

class Application {
  public:
    /// Listeners that throw are logged to `log` (see Guarded.h).
    explicit Application(Log& log) : log_(log) {}

    /// Calls fn(hasFocus) on every focus change. Returns an id.
    std::uint64_t addFocusListener(std::function<void(bool hasFocus)> fn);
    /// Calls fn when the application is about to end. Returns an id.
    std::uint64_t addQuitListener(std::function<void()> fn);
    void removeListener(std::uint64_t id);

    /// The front end reports focus gained (true) or lost (false); listeners run in adding
    /// order, only when the focus actually changed.
    void setFocus(bool hasFocus);
    bool hasFocus() const { return focus_; }
    /// The front end reports that the application ends; listeners run once.
    void quitting();

  private:
    Log& log_;
    std::map<std::uint64_t, std::function<void(bool)>> focusListeners_;
    std::map<std::uint64_t, std::function<void()>> quitListeners_;
    std::uint64_t nextId_ = 1;
    bool focus_ = true;
    bool quit_ = false;
};

}  // namespace engine
