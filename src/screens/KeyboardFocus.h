#pragma once
// Play by keyboard. The arrows move a visible focus among the cards a player could touch
// (or a panel's buttons while one is up), Tab and Shift+Tab walk through everything
// pressable in reading order, Enter and Space press the focus, D draws, U and Ctrl+Z undo,
// H asks for a hint and N opens New Game (Escape is the back key, handled by the engine).
// Every press goes through the input routing exactly as a touch of that object would,
// so the focus never changes what a press does; it only picks what is pressed. A press of
// the finger (mouse, touch) hides the ring until the next key.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/KeyPress.h"
#include "platform/Picture.h"
#include "platform/Vec2.h"
#include "screens/FocusTargets.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class downHudReference;

class KeyboardFocus {
  public:
    /// Makes the ring's picture for a target of the given size (in the target's units).
    using RingPicture = std::function<engine::PicturePtr(engine::Vec2 targetSize)>;

    /// `targets` says what the focus may rest on; `ring` is the hidden object drawn round
    /// the focus, on a canvas above the others that takes no input; all references must
    /// outlive this.
    KeyboardFocus(engine::Engine& engine, FocusTargets targets, downHudReference& bar,
                  engine::SceneObject& ring, RingPicture ringPicture);
    ~KeyboardFocus();
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    /// Starts listening to the keys and keeping the ring on its target.
    void Start();
    /// Answers one key press (the engine's key listeners call this).
    void onKey(const engine::KeyPress& press);

    /// The object the focus rests on; nullptr while no focus is shown.
    engine::SceneObject* focused() const { return shown_ ? target_ : nullptr; }
    /// Its name, or an empty text while no focus is shown.
    std::string focusedName() const;

    /// Room the ring leaves round its target, in the target's units.
    static constexpr float kRingMargin = 12;

  private:
    void move(engine::Vec2 direction);
    void cycle(int step);
    void pressFocus();
    void pressObject(engine::SceneObject* object);
    /// Shows the focus when it is hidden; true when it was hidden (the key only shows it).
    bool showFocus();
    /// Keeps the focus on something the player can press, after the table or the panels
    /// changed under it.
    void follow();
    void focusOn(engine::SceneObject* target);
    void placeRing();
    void scrollIntoView(const engine::SceneObject& target);

    engine::Engine& engine_;
    downHudReference& bar_;
    engine::SceneObject& ring_;
    RingPicture ringPicture_;
    FocusTargets targets_;
    bool shown_ = false;
    engine::SceneObject* target_ = nullptr;
    bool panelMode_ = false;
    engine::Vec2 anchor_;  // where the focus last was on the screen
    engine::Vec2 ringFor_{-1, -1};
    std::uint64_t pointerPresses_ = 0;  // the finger's presses when a key last showed the ring
    std::uint64_t keyListener_ = 0;
    std::uint64_t update_ = 0;
};
