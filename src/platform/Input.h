#pragma once
// Routes the finger and the back key into the scene.
//
// A press at a screen point goes to the topmost raycast target under it (an enabled
// image, or text, marked raycastTarget and active in the hierarchy) among the objects whose
// canvases take input; a canvas with input off is transparent. From that target the press
// walks up to the nearest Button and clicks it only when the button is enabled and
// interactable; a target without a button above it just swallows the press.
//
// A press on a button that asks presses to wait (Button::waitWhile) is kept: at the end of
// every frame the kept press clicks its button once the button no longer asks it to wait,
// if a press could click it then (the press is dropped otherwise). One press is kept at a
// time, so presses are played in the order made: a press that would be taken while one
// is kept is dropped (logged).

#include <cstdint>
#include <functional>
#include <map>

#include "platform/KeyPress.h"
#include "platform/Log.h"
#include "platform/Vec2.h"

namespace engine {

class Scene;
class SceneObject;
class ScrollView;

class Input {
  public:
    enum class DragPhase { Begin, Drag, End };
    struct DragEvent {
        DragPhase phase;
        Vec2 screen;          ///< pixels, origin bottom-left
        SceneObject* target;  ///< the raycast target where the drag began, or nullptr
    };

    /// Handlers that throw are logged to `log` (see Guarded.h).
    Input(Scene& scene, Log& log) : scene_(scene), log_(log) {}

    /// The topmost raycast target under the screen point; nullptr when none.
    SceneObject* hitTest(Vec2 screen) const;
    /// Presses at the screen point; true when a button was clicked or keeps the press.
    bool press(Vec2 screen);
    /// How many presses at a screen point (the finger's) there have been; presses of an
    /// object by name or key do not count.
    std::uint64_t pointerPresses() const { return pointerPresses_; }
    /// True when a press at the centre of `buttonObject` would click its button.
    bool canPress(const SceneObject& buttonObject) const;
    /// Presses at the centre of `buttonObject` if the press would reach its button there;
    /// true when clicked or kept (as press()).
    bool pressObject(SceneObject& buttonObject);
    /// The button under the screen point (the nearest one above the raycast target there);
    /// nullptr when none.
    SceneObject* buttonAt(Vec2 screen) const;
    /// True while a press waits for its button (see above).
    bool holdsPress() const { return held_ != nullptr; }
    /// Forgets the press that waits, if any (a new table: it meant the old one).
    void dropHeldPress() { held_ = nullptr; }

    /// The back key went down; seen by the next frame (backKeyDown and the listeners).
    void pressBack() { backPending_ = true; }
    /// True during the frame after pressBack().
    bool backKeyDown() const { return backDown_; }
    /// Calls fn in each frame whose backKeyDown() is true. Returns an id.
    std::uint64_t addBackListener(std::function<void()> fn);
    void removeBackListener(std::uint64_t id);
    /// While a grab is held, the back key goes only to the latest grab's fn (a screen in
    /// front of the game, as an advert is, takes the key). Returns an id for releaseBack.
    std::uint64_t grabBack(std::function<void()> fn);
    void releaseBack(std::uint64_t id);

    /// A key went down: Escape is the back key (see pressBack); every other key goes at once
    /// to the key listeners, in the order they were added.
    void pressKey(const KeyPress& press);
    /// Calls fn for every key press but Escape. Returns an id.
    std::uint64_t addKeyListener(std::function<void(const KeyPress&)> fn);
    void removeKeyListener(std::uint64_t id);

    /// Drag notifications from the front end, in screen pixels.
    void beginDrag(Vec2 screen);
    void drag(Vec2 screen);
    void endDrag(Vec2 screen);
    /// True while a drag moves a scroll view (it began on one that is enabled, with content).
    bool dragScrolls() const;
    /// Calls fn for drags that began on `object` or its descendants (nullptr: every drag).
    /// Returns an id. A scroll view under the drag also scrolls with it while enabled.
    std::uint64_t addDragListener(SceneObject* object, std::function<void(const DragEvent&)> fn);
    void removeDragListener(std::uint64_t id);

    /// Frame hooks (the engine calls these): latch the back key; at the end, play the press
    /// that waits once it may, and clear the back key.
    void beginFrame();
    void endFrame();
    /// Drops listeners tied to that object (the engine calls this when it dies).
    void forget(SceneObject& object);

  private:
    void dispatchDrag(DragPhase phase, Vec2 screen);
    /// A press reaching `target`'s button: clicked, kept or refused (see above).
    bool pressButton(SceneObject& target);
    /// Plays the kept press unless it still waits; true when no press is kept any more.
    bool playHeldPress();
    void click(SceneObject& target);
    ScrollView* scrollViewOfDrag() const;

    Scene& scene_;
    Log& log_;
    std::uint64_t pointerPresses_ = 0;
    SceneObject* held_ = nullptr;  // the button whose press waits
    bool backPending_ = false;
    bool backDown_ = false;
    std::map<std::uint64_t, std::function<void()>> backListeners_;
    std::map<std::uint64_t, std::function<void()>> backGrabs_;
    std::map<std::uint64_t, std::function<void(const KeyPress&)>> keyListeners_;
    struct DragListener {
        SceneObject* object;
        std::function<void(const DragEvent&)> fn;
    };
    std::map<std::uint64_t, DragListener> dragListeners_;
    std::uint64_t nextId_ = 1;
    SceneObject* dragTarget_ = nullptr;
    bool dragging_ = false;
    Vec2 lastDrag_;
};

}  // namespace engine
