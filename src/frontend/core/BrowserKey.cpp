#include "frontend/core/BrowserKey.h"

#include <string>

namespace frontend {

std::optional<engine::KeyPress> browserKey(std::string_view key, bool ctrl, bool shift,
                                           bool repeat) {
    // The browser's names that are not the game's; the rest ("Enter", "Tab", "Escape",
    // the letters) are the same, whatever their case.
    std::string name(key);
    if (name.rfind("Arrow", 0) == 0) name.erase(0, 5);
    if (name == " " || name == "Spacebar") name = "Space";
    if (name == "Esc" || name == "GoBack" || name == "BrowserBack") name = "Escape";
    // A single character with a '+' or modifiers of its own is no key of the game.
    if (name.find('+') != std::string::npos) return std::nullopt;
    std::optional<engine::KeyPress> press = engine::keyFromName(name);
    if (!press || (repeat && !engine::repeatsWhenHeld(press->key))) return std::nullopt;
    press->ctrl = ctrl;
    press->shift = shift;
    return press;
}

}  // namespace frontend
