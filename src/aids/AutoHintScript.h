#pragma once
// The idle-time hint: once the player has not clicked a card for
// `AutoHintTimeInterval` seconds, asks for one hint, then waits for the next click
// (or deal, resume or switch-on) before it can fire again.

#include <optional>

namespace engine {
class Clock;
}
class hintScript;

class AutoHintScript {
  public:
    int AutoHintTimeInterval = 20;              ///< idle seconds before the hint (scene value)
    float autoHintTimeCounter = 0;              ///< game time (s) at which the idle period began
    hintScript* hintScriptReference = nullptr;  ///< the hint it asks for (wired at start-up)
    bool _isAutoHintShowed = true;              ///< true once shown this idle period, or unarmed

    const engine::Clock* clock = nullptr;  ///< the game's clock (wired at start-up)
    bool enabled = true;                   ///< a disabled component skips its per-frame check

    /// Arms the timer from now (a deal is laid out or resumed).
    void Init();
    /// Re-arms the timer from now (a card click, or the setting switched on).
    void ResetAutomaticHint();
    /// Per-frame check: fires the hint once the idle time has run out.
    void Update();
    /// The game time at which Update fires the hint; empty while it cannot.
    std::optional<double> dueTime() const;
};
