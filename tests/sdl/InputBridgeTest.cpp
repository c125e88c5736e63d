// SDL's events as the game sees them: taps, drags, the back key, focus and close.

#include <optional>
#include <vector>

#include "WindowFixture.h"
#include "frontend/sdl/InputBridge.h"

namespace {

using engine::Input;
using sdl::InputBridge;

// Window points count down from the top while the game's screen counts up from the bottom, so y is
// scaled by the density and then taken from the pixel height. At density 2 and height 720, point
// (100, 50) becomes x = 100 * 2 = 200 and y = 720 - 50 * 2 = 620.
TEST(InputBridgeScreenPoint, TurnsWindowPointsIntoPixelsFromTheBottom) {
    struct Case {
        float x, y, density;
        int pixelHeight;
        engine::Vec2 expected;
    };
    for (const Case& c : {Case{0, 0, 1, 360, {0, 360}}, Case{10, 350, 1, 360, {10, 10}},
                          Case{100, 50, 2, 720, {200, 620}}, Case{639, 359, 1, 360, {639, 1}}}) {
        EXPECT_EQ(InputBridge::toScreen(c.x, c.y, c.density, c.pixelHeight), c.expected)
            << c.x << "," << c.y << " at density " << c.density;
    }
}

// The two flags after the key in a KeyPress are control and shift, as the Z and Tab rows show. A
// held arrow or Tab keeps producing presses, while a held Return or Escape yields nullopt, so
// holding one acts only once. An unmapped key such as Q is nullopt even on its first press.
TEST(InputBridgeKeys, MapsTheGamesKeysAndRepeatsOnlyTheMovingOnes) {
    using engine::Key;
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        bool repeat;
        std::optional<engine::KeyPress> expected;
    };
    const Case cases[] = {
        {SDLK_LEFT, KMOD_NONE, false, engine::KeyPress{Key::Left}},
        {SDLK_LEFT, KMOD_NONE, true, engine::KeyPress{Key::Left}},
        {SDLK_TAB, KMOD_LSHIFT, true, engine::KeyPress{Key::Tab, false, true}},
        {SDLK_KP_ENTER, KMOD_NONE, false, engine::KeyPress{Key::Enter}},
        {SDLK_RETURN, KMOD_NONE, true, std::nullopt},
        {SDLK_z, KMOD_RCTRL, false, engine::KeyPress{Key::Z, true, false}},
        {SDLK_ESCAPE, KMOD_NONE, false, engine::KeyPress{Key::Escape}},
        {SDLK_AC_BACK, KMOD_NONE, false, engine::KeyPress{Key::Escape}},
        {SDLK_ESCAPE, KMOD_NONE, true, std::nullopt},
        {SDLK_q, KMOD_NONE, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SDL_KeyboardEvent key{};
        key.type = SDL_KEYDOWN;
        key.repeat = c.repeat ? 1 : 0;
        key.keysym.sym = c.sym;
        key.keysym.mod = c.mod;
        EXPECT_EQ(InputBridge::toKey(key), c.expected) << SDL_GetKeyName(c.sym) << " " << c.repeat;
    }
}

// A button over the left half of the window (a canvas of 640 x 360 units, one a pixel).
class InputBridgeTest : public sdltest::WindowTest {
  protected:
    // The button is 320 wide and centred 160 left of the canvas centre, so it spans window x from
    // 0 to 320. The drag listener is registered with a null object and still hears drags that
    // start on the button.
    InputBridgeTest() {
        engine.scene.setScreenSize(kWidth, kHeight);
        canvas.addCanvas().setReferenceResolution({kWidth, kHeight});
        button.setSize({320, 360});
        button.setLocalPosition({-160, 0});
        button.addImage();
        button.addButton().addListener([this] { ++clicks; });
        engine.input.addDragListener(
            nullptr, [this](const Input::DragEvent& e) { drags.push_back(e.phase); });
    }

    // SDL_Event is a union, so the coordinates must go into the member that matches the type. A
    // `which` of 0 is an ordinary mouse, unlike the id SDL gives to mouse events made from
    // touches.
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = 0;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = 0;
        }
        return e;
    }
    // SDL reports finger positions as fractions of the window from 0 to 1, not as pixels. The id
    // tells fingers apart, so a second simultaneous finger needs its own.
    static SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }
    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    // Zeroing the event leaves repeat at 0 and no modifiers, so this is always a first, plain
    // press.
    static SDL_Event key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        return e;
    }

    // The canvas must be declared before the button, whose initialiser takes it as the parent.
    // Both exist by the time the constructor body sets them up.
    engine::SceneObject& canvas = engine.scene.create("canvas");
    engine::SceneObject& button = engine.scene.create("button", &canvas);
    InputBridge bridge{engine, window};
    int clicks = 0;
    std::vector<Input::DragPhase> drags;
};

TEST_F(InputBridgeTest, ATapPressesWhatIsUnderTheFingerOnRelease) {
    bridge.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    EXPECT_EQ(clicks, 0);
    bridge.handle(mouse(SDL_MOUSEMOTION, 104, 103));  // a tremble is still a tap
    bridge.handle(mouse(SDL_MOUSEBUTTONUP, 104, 103));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(drags.empty());

    // At x = 500 the press is beyond the button's right edge at 320, so the count stays at 1.
    bridge.handle(mouse(SDL_MOUSEBUTTONDOWN, 500, 100));  // right half: no button
    bridge.handle(mouse(SDL_MOUSEBUTTONUP, 500, 100));
    EXPECT_EQ(clicks, 1);
}

// The press alone reports no drag. The two moves and the release give one Begin, two Drags and one
// End, and the press no longer counts as a click.
TEST_F(InputBridgeTest, MovingFurtherMakesADragInsteadOfAPress) {
    bridge.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    bridge.handle(mouse(SDL_MOUSEMOTION, 130, 100));
    bridge.handle(mouse(SDL_MOUSEMOTION, 400, 120));
    bridge.handle(mouse(SDL_MOUSEBUTTONUP, 400, 120));  // off the button it came down on
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(drags, (std::vector{Input::DragPhase::Begin, Input::DragPhase::Drag,
                                  Input::DragPhase::Drag, Input::DragPhase::End}));
    // Moving with no button down is neither.
    bridge.handle(mouse(SDL_MOUSEMOTION, 300, 300));
    EXPECT_EQ(drags.size(), 4u);
}

// Fraction (0.1, 0.5) of 640 x 360 is pixel (64, 180), the very point the echo uses. Were the echo
// handled as a real mouse, the tap could be counted twice.
TEST_F(InputBridgeTest, EachFingerTapsAtItsFractionOfTheWindowAndItsMouseEchoIsIgnored) {
    bridge.handle(finger(SDL_FINGERDOWN, 0.1f, 0.5f));
    SDL_Event echo = mouse(SDL_MOUSEBUTTONDOWN, 64, 180);
    echo.button.which = SDL_TOUCH_MOUSEID;
    bridge.handle(echo);
    echo.type = SDL_MOUSEBUTTONUP;
    bridge.handle(echo);
    bridge.handle(finger(SDL_FINGERUP, 0.1f, 0.5f));
    EXPECT_EQ(clicks, 1);

    // 0.9 * 640 = 576, in the right half, where there is no button.
    bridge.handle(finger(SDL_FINGERDOWN, 0.9f, 0.5f));
    bridge.handle(finger(SDL_FINGERUP, 0.9f, 0.5f));
    EXPECT_EQ(clicks, 1);

    // A second finger down before the first lifts taps too.
    bridge.handle(finger(SDL_FINGERDOWN, 0.1f, 0.5f));
    // The fingers are at x = 64 and x = 128, both on the button, and each release adds a click: 1
    // + 2 = 3.
    bridge.handle(finger(SDL_FINGERDOWN, 0.2f, 0.5f, 8));
    bridge.handle(finger(SDL_FINGERUP, 0.1f, 0.5f));
    bridge.handle(finger(SDL_FINGERUP, 0.2f, 0.5f, 8));
    EXPECT_EQ(clicks, 3);
}

TEST_F(InputBridgeTest, EscapeAndTheBackKeyAreTheBackKeyOfTheNextFrame) {
    int backs = 0;
    engine.input.addBackListener([&] { ++backs; });
    bridge.handle(key(SDLK_ESCAPE));
    engine.frame(1.0 / 60);
    EXPECT_EQ(backs, 1);
    // One press is delivered once: a further frame without a new key must not repeat it.
    engine.frame(1.0 / 60);
    EXPECT_EQ(backs, 1);
    bridge.handle(key(SDLK_AC_BACK));
    // Space is no back key, so the two keys handled before this frame add only one back.
    bridge.handle(key(SDLK_SPACE));
    engine.frame(1.0 / 60);
    EXPECT_EQ(backs, 2);
}

// No frame runs between the events and the check, so focus listeners are called from within
// handle() itself. The outcome is left for what the caller must act on: Quit for a closed window
// or SDL_QUIT, Redraw for an exposed one.
TEST_F(InputBridgeTest, FocusAndCloseReachTheApplication) {
    std::vector<bool> focus;
    engine.application.addFocusListener([&](bool has) { focus.push_back(has); });
    EXPECT_EQ(bridge.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), InputBridge::Outcome::None);
    EXPECT_EQ(bridge.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)), InputBridge::Outcome::None);
    EXPECT_EQ(focus, (std::vector{false, true}));
    EXPECT_EQ(bridge.handle(windowEvent(SDL_WINDOWEVENT_CLOSE)), InputBridge::Outcome::Quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(bridge.handle(quit), InputBridge::Outcome::Quit);
    EXPECT_EQ(bridge.handle(windowEvent(SDL_WINDOWEVENT_EXPOSED)), InputBridge::Outcome::Redraw);
}

}  // namespace
