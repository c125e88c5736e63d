#pragma once
// A browser's key event as the game's key: the page hands over the event's `key` value
// ("ArrowLeft", "Enter", " ", "d", "Escape") with its modifiers, and the game reads it
// through the same key names as the headless runner's `key` command.

#include <optional>
#include <string_view>

#include "platform/KeyPress.h"

namespace frontend {

/// The game's key for the browser's `key` value, Ctrl and Shift held and whether the event
/// repeats a held key; empty for a key the game does not take, and for a repeat of one
/// that presses only once (engine::repeatsWhenHeld).
std::optional<engine::KeyPress> browserKey(std::string_view key, bool ctrl, bool shift,
                                           bool repeat);

}  // namespace frontend
