// Key names as the headless runner reads them, and where a key press goes.

#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "platform/KeyPress.h"

namespace {

using engine::Key;
using engine::KeyPress;

TEST(KeyNames, ReadModifiersInAnyOrderAndCase) {
    struct Case {
        const char* name;
        KeyPress press;
    };
    const Case cases[] = {
        {"Left", {Key::Left, false, false}},    {"enter", {Key::Enter, false, false}},
        {"Shift+Tab", {Key::Tab, false, true}}, {"ctrl+z", {Key::Z, true, false}},
        {"Shift+Ctrl+D", {Key::D, true, true}}, {"SPACE", {Key::Space, false, false}},
    };
    for (const Case& c : cases) {
        const auto read = engine::keyFromName(c.name);
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_EQ(*read, c.press) << c.name;
        // keyName may spell the key differently from the case, so its text is read back and
        // compared as a KeyPress.
        EXPECT_EQ(engine::keyFromName(engine::keyName(*read)), read) << c.name;
    }
    // Among the refused names are a modifier without a key, an unknown key, a modifier after the
    // key, and one with Alt, which is not a modifier the reader takes.
    for (const char* bad : {"", "Ctrl+", "Jump", "Ctrl+Shift", "Tab+Shift", "Alt+Z"}) {
        EXPECT_FALSE(engine::keyFromName(bad).has_value()) << bad;
    }
}

class KeyRouting : public enginetest::EngineTest {};

// Key listeners run inside pressKey. Escape skips them and waits as the back key, so its count
// stays 0 until a frame has run.
TEST_F(KeyRouting, EscapeIsTheBackKeyAndOtherKeysGoToTheListenersAtOnce) {
    std::vector<Key> heard;
    int backs = 0;
    engine.input.addKeyListener([&](const KeyPress& p) { heard.push_back(p.key); });
    engine.input.addBackListener([&] { ++backs; });
    engine.input.pressKey({Key::Left});
    engine.input.pressKey({Key::Escape});
    EXPECT_EQ(heard, std::vector<Key>{Key::Left});
    EXPECT_EQ(backs, 0) << "the back key is seen by the next frame";
    engine.frame(1.0 / 60);
    EXPECT_EQ(backs, 1);
}

}  // namespace
