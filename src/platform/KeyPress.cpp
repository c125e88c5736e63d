/*
 * Converts key presses to and from text and decides which ones the game answers or repeats. Both
 * directions use one name table, so what keyName writes, keyFromName can read.
 */
#include "platform/KeyPress.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// A key without an entry here could not be read from text, and keyName would give only its
// modifiers.
constexpr std::array<std::pair<Key, std::string_view>, 13> kNames{{
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Enter, "Enter"},
    {Key::Space, "Space"},
    {Key::Tab, "Tab"},
    {Key::Escape, "Escape"},
    {Key::D, "D"},
    {Key::U, "U"},
    {Key::H, "H"},
    {Key::N, "N"},
    {Key::Z, "Z"},
}};

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char may hold, hence the
               // casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Takes `modifier` followed by '+' off the front of `name`; true when it was there.
bool takeModifier(std::string_view& name, std::string_view modifier) {
    if (name.size() <= modifier.size() || name[modifier.size()] != '+' ||
        !sameText(name.substr(0, modifier.size()), modifier)) {
        return false;
    }
    name.remove_prefix(modifier.size() + 1);
    return true;
}

}  // namespace

std::optional<KeyPress> keyFromName(std::string_view name) {
    KeyPress press;
    // Repeats until a pass takes nothing, so modifiers may come in either order: "Shift+Ctrl+Z"
    // loses Shift in the first pass, Ctrl in the second, and leaves "Z" for the table.
    for (bool more = true; more;) {
        more = false;
        if (takeModifier(name, "Ctrl")) more = press.ctrl = true;
        if (takeModifier(name, "Shift")) more = press.shift = true;
    }
    for (const auto& [key, text] : kNames) {
        if (sameText(name, text)) {
            press.key = key;
            return press;
        }
    }
    return std::nullopt;
}

std::string keyName(const KeyPress& press) {
    std::string name = press.ctrl ? "Ctrl+" : "";
    if (press.shift) name += "Shift+";
    for (const auto& [key, text] : kNames) {
        if (key == press.key) name += text;
    }
    return name;
}

bool answeredByGame(const KeyPress& press) {
    const bool letter = press.key == Key::D || press.key == Key::U || press.key == Key::H ||
                        press.key == Key::N || press.key == Key::Z;
    // For letters, Ctrl must be held exactly when the key is Z: Ctrl+Z and D pass, Ctrl+D and Z do
    // not. Shift plays no part.
    return !letter || press.ctrl == (press.key == Key::Z);
}

bool repeatsWhenHeld(Key key) {
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down ||
           key == Key::Tab;
}

}  // namespace engine
