// The browser's key values as the game's keys: the same keys the window and the headless
// runner take, and a held key repeats only where it moves the focus.

#include <gtest/gtest.h>

#include <optional>

#include "frontend/core/BrowserKey.h"

namespace {

using engine::Key;
using engine::KeyPress;

TEST(BrowserKey, ReadsTheBrowsersKeyValues) {
    struct Case {
        const char* key;
        bool ctrl, shift, repeat;
        std::optional<KeyPress> press;
    };
    const Case cases[] = {
        {"ArrowLeft", false, false, false, KeyPress{Key::Left}},
        {"ArrowDown", false, false, true, KeyPress{Key::Down}},
        {"Enter", false, false, false, KeyPress{Key::Enter}},
        {" ", false, false, false, KeyPress{Key::Space}},
        {"Tab", false, true, true, KeyPress{Key::Tab, false, true}},
        {"Escape", false, false, false, KeyPress{Key::Escape}},
        {"Esc", false, false, false, KeyPress{Key::Escape}},
        {"d", false, false, false, KeyPress{Key::D}},
        {"D", false, true, false, KeyPress{Key::D, false, true}},
        {"z", true, false, false, KeyPress{Key::Z, true, false}},
        {"n", false, false, false, KeyPress{Key::N}},
        // A held key that presses once, and keys the game does not take.
        {"Enter", false, false, true, std::nullopt},
        {"Escape", false, false, true, std::nullopt},
        {"h", false, false, true, std::nullopt},
        {"a", false, false, false, std::nullopt},
        {"Shift", false, true, false, std::nullopt},
        {"+", false, false, false, std::nullopt},
        {"Ctrl+Z", false, false, false, std::nullopt},
        {"", false, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frontend::browserKey(c.key, c.ctrl, c.shift, c.repeat), c.press)
            << '"' << c.key << "\" ctrl " << c.ctrl << " shift " << c.shift << " repeat "
            << c.repeat;
    }
}

}  // namespace
