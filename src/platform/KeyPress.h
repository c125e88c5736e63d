#pragma once
// The keys the game answers to, as a front end reports them: the arrows, Enter, Space,
// Tab, Escape and a few letters, with the Ctrl and Shift modifiers held at the press.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Key { Left, Right, Up, Down, Enter, Space, Tab, Escape, D, U, H, N, Z };

struct KeyPress {
    Key key = Key::Enter;
    bool ctrl = false;
    bool shift = false;
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

/// The key named like "Left", "Enter", "Space", "Tab", "Escape", "D", "Ctrl+Z" or
/// "Shift+Tab" (case-insensitive); empty for any other text.
std::optional<KeyPress> keyFromName(std::string_view name);
/// The name keyFromName reads back ("Ctrl+Z", "Shift+Tab", "Left").
std::string keyName(const KeyPress& press);
/// Whether the game answers the press: Ctrl with a letter is a desktop shortcut (bookmark,
/// reload), which the game leaves alone, save Ctrl+Z (undo); a plain Z is nothing.
bool answeredByGame(const KeyPress& press);
/// Whether a key held down repeats its press: the keys that move the focus do; the others
/// (a held Escape would toggle the quit panel on and off) press once.
bool repeatsWhenHeld(Key key);

}  // namespace engine
