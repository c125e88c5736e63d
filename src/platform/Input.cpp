/*
 * Turns screen points, keys and drags into clicks and listener calls. Presses and drags both start
 * at hitTest: a press climbs from there to a button and is clicked, kept in held_ or refused,
 * while a drag remembers its target until endDrag. The listener maps share one rising id counter,
 * so walking a map follows the order of adding. beginFrame latches the back key, and endFrame
 * plays the kept press and clears the key, so a frame's own work belongs between the two.
 */
#include "platform/Input.h"

#include <vector>

#include "platform/Guarded.h"
#include "platform/Scene.h"

namespace engine {

namespace {
bool isRaycastTarget(const SceneObject& o) {
    const Image* image = o.image();
    const Text* text = o.text();
    return (image && image->enabled() && image->raycastTarget) ||
           (text && text->enabled() && text->raycastTarget);
}

// Whether a press at `world` may reach `o` through its ancestors: every canvas above must
// take input, and every scroll view above must show the point (content scrolled out of its
// viewport is hidden, so it cannot be touched either).
bool reachable(const SceneObject& o, Vec2 world) {
    for (const SceneObject* a = &o; a; a = a->parent()) {
        if (a->canvas() && !a->canvas()->inputEnabled) return false;
        // The object's own scroll view is skipped, since hitTest has already judged the object's
        // own area, which for a button may reach past its rectangle.
        if (a != &o && a->scrollView() && !a->containsWorldPoint(world)) return false;
    }
    return true;
}

// A button takes presses over its hit area as well as its own rectangle.
bool inPressArea(const SceneObject& o, Vec2 world) {
    const Button* button = o.button();
    if (!button) return o.containsWorldPoint(world);
    return o.containsWorldPoint(world, button->pressArea(o.size()));
}

// Starts with `o` itself, so a target that is a button is its own answer; a null from hitTest
// passes straight through.
SceneObject* nearestButton(SceneObject* o) {
    while (o && !o->button()) o = o->parent();
    return o;
}

bool clickable(const SceneObject& o) {
    const Button* b = o.button();
    return b && o.activeInHierarchy() && b->enabled() && b->interactable();
}

// Copies the ids so that a listener may add or remove listeners while they are being called:
// erasing the current entry would break a loop over the map itself. Callers look each id up again,
// and a listener added meanwhile waits for the next event.
template <class Map>
std::vector<typename Map::key_type> keys(const Map& map) {
    std::vector<typename Map::key_type> out;
    out.reserve(map.size());
    for (const auto& item : map) out.push_back(item.first);
    return out;
}
}  // namespace

SceneObject* Input::hitTest(Vec2 screen) const {
    const Vec2 world = scene_.screenToWorld(screen);
    const auto order = scene_.drawOrder();
    // What is drawn last lies on top, so the list is walked from its end.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        SceneObject* o = *it;
        // An object failing any of the tests does not end the search; the press falls through to
        // whatever lies beneath it.
        if (isRaycastTarget(*o) && inPressArea(*o, world) && reachable(*o, world)) return o;
    }
    return nullptr;
}

bool Input::press(Vec2 screen) {
    ++pointerPresses_;
    Scene::Dispatch dispatch(scene_);
    SceneObject* target = buttonAt(screen);
    return target != nullptr && pressButton(*target);
}

SceneObject* Input::buttonAt(Vec2 screen) const {
    return nearestButton(hitTest(screen));
}

bool Input::canPress(const SceneObject& buttonObject) const {
    if (!clickable(buttonObject)) return false;
    const Vec2 centre = scene_.worldToScreen(buttonObject.worldPosition());
    // Goes through the full hit test, so a button covered at its centre by another raycast target
    // cannot be pressed.
    return buttonAt(centre) == &buttonObject;
}

bool Input::pressObject(SceneObject& buttonObject) {
    const Vec2 centre = scene_.worldToScreen(buttonObject.worldPosition());
    // Unlike canPress, this does not ask for a clickable button: pressButton also takes one that
    // is not clickable yet if it asks presses to wait.
    if (!buttonObject.button() || buttonAt(centre) != &buttonObject) return false;
    Scene::Dispatch dispatch(scene_);
    return pressButton(buttonObject);
}

bool Input::pressButton(SceneObject& target) {
    if (!target.activeInHierarchy()) return false;
    const bool waits = target.button()->pressWaits();
    // A waiting button is judged when its press is played, not now. Refusing here, before
    // playHeldPress, keeps a press that would do nothing from playing or being logged against the
    // kept one.
    if (!waits && !clickable(target)) return false;
    // The earlier press goes first, which keeps clicks in the order they were made.
    if (!playHeldPress()) {
        log_.info("press on " + target.name + " dropped: the press on " + held_->name +
                  " still waits");
        return false;
    }
    if (waits) {
        held_ = &target;
    } else {
        click(target);
    }
    return true;
}

bool Input::playHeldPress() {
    if (held_ == nullptr) return true;
    SceneObject& target = *held_;
    // An inactive target is not waited for: it falls through, fails clickable below and its press
    // is dropped.
    if (target.activeInHierarchy() && target.button()->pressWaits()) return false;
    // Cleared before the click, because a handler that presses another button comes back here and
    // would otherwise play the same press again.
    held_ = nullptr;
    // A press is taken where a press could be taken now: the canvases above must take input.
    if (clickable(target) && reachable(target, target.worldPosition())) click(target);
    return true;
}

void Input::click(SceneObject& target) {
    guarded(log_, "click on", target.name, [&target] { target.button()->click(); });
}

std::uint64_t Input::addBackListener(std::function<void()> fn) {
    // The counter serves all the listener maps, so an id handed to the wrong remove function
    // matches nothing there.
    backListeners_[nextId_] = std::move(fn);
    return nextId_++;
}

void Input::removeBackListener(std::uint64_t id) {
    backListeners_.erase(id);
}

std::uint64_t Input::grabBack(std::function<void()> fn) {
    backGrabs_[nextId_] = std::move(fn);
    return nextId_++;
}

void Input::releaseBack(std::uint64_t id) {
    backGrabs_.erase(id);
}

void Input::pressKey(const KeyPress& press) {
    if (press.key == Key::Escape) {
        pressBack();
        return;
    }
    Scene::Dispatch dispatch(scene_);
    for (auto id : keys(keyListeners_)) {
        auto it = keyListeners_.find(id);
        // An earlier listener may have removed this one during the same key press.
        if (it == keyListeners_.end()) continue;
        auto fn = it->second;  // a listener may remove itself
        if (fn) guarded(log_, "key listener", [&] { fn(press); });
    }
}

std::uint64_t Input::addKeyListener(std::function<void(const KeyPress&)> fn) {
    keyListeners_[nextId_] = std::move(fn);
    return nextId_++;
}

void Input::removeKeyListener(std::uint64_t id) {
    keyListeners_.erase(id);
}

void Input::beginFrame() {
    // Moving the flag on first means a pressBack made by a listener below counts for the next
    // frame. Several presses between two frames become one.
    backDown_ = backPending_;
    backPending_ = false;
    if (!backDown_) return;
    if (!backGrabs_.empty()) {
        // Ids only rise, so the map's last entry is the latest grab. A grab with an empty function
        // still keeps the key from the listeners.
        auto fn = backGrabs_.rbegin()->second;  // it may release itself
        if (fn) guarded(log_, "back key grab", fn);
        return;
    }
    for (auto id : keys(backListeners_)) {
        auto it = backListeners_.find(id);
        if (it == backListeners_.end()) continue;
        auto fn = it->second;  // a listener may remove itself
        if (fn) guarded(log_, "back key listener", fn);
    }
}

void Input::endFrame() {
    Scene::Dispatch dispatch(scene_);
    playHeldPress();
    backDown_ = false;
}

void Input::beginDrag(Vec2 screen) {
    // A new drag without an end to the old one closes the old one at its last point, so its End is
    // still sent.
    if (dragging_) endDrag(lastDrag_);
    dragTarget_ = hitTest(screen);
    dragging_ = true;
    lastDrag_ = screen;
    dispatchDrag(DragPhase::Begin, screen);
}

void Input::drag(Vec2 screen) {
    if (!dragging_) return;
    const float dyPixels = screen.y - lastDrag_.y;
    lastDrag_ = screen;
    if (ScrollView* view = scrollViewOfDrag()) {
        // Convert the pixel movement into the content's local units.
        const float worldDy = dyPixels / scene_.pixelsPerUnit();
        const float scaleY = view->owner().worldScale().y;
        // With 2 pixels per unit and a scale of 0.5, a move of 30 pixels is 15 world units and 30
        // local ones. A scale of zero would divide by zero, so nothing scrolls.
        if (scaleY != 0) view->scrollBy(worldDy / scaleY);
    }
    dispatchDrag(DragPhase::Drag, screen);
}

bool Input::dragScrolls() const {
    return dragging_ && scrollViewOfDrag() != nullptr;
}

ScrollView* Input::scrollViewOfDrag() const {
    for (SceneObject* o = dragTarget_; o; o = o->parent()) {
        ScrollView* view = o->scrollView();
        // A view that is disabled or has no content is passed over, and an outer one may scroll
        // instead.
        if (view && view->enabled && view->content) return view;
    }
    return nullptr;
}

void Input::endDrag(Vec2 screen) {
    if (!dragging_) return;
    lastDrag_ = screen;
    // Sent before the target is cleared, since dispatchDrag reads dragTarget_ for the event and
    // for choosing listeners.
    dispatchDrag(DragPhase::End, screen);
    dragging_ = false;
    dragTarget_ = nullptr;
}

std::uint64_t Input::addDragListener(SceneObject* object,
                                     std::function<void(const DragEvent&)> fn) {
    dragListeners_[nextId_] = {object, std::move(fn)};
    return nextId_++;
}

void Input::removeDragListener(std::uint64_t id) {
    dragListeners_.erase(id);
}

void Input::dispatchDrag(DragPhase phase, Vec2 screen) {
    Scene::Dispatch dispatch(scene_);
    const DragEvent event{phase, screen, dragTarget_};
    for (auto id : keys(dragListeners_)) {
        auto it = dragListeners_.find(id);
        if (it == dragListeners_.end()) continue;
        SceneObject* object = it->second.object;
        // A drag that began on no target reaches only the listeners added with a null object.
        const bool mine =
            !object ||
            (dragTarget_ && (dragTarget_ == object || dragTarget_->isDescendantOf(*object)));
        if (!mine) continue;
        auto fn = it->second.fn;
        if (fn) guarded(log_, "drag listener", [&] { fn(event); });
    }
}

void Input::forget(SceneObject& object) {
    // dragging_ stays set, so the drag runs on without a target and listeners to every drag still
    // get its End.
    if (dragTarget_ == &object) dragTarget_ = nullptr;
    if (held_ == &object) held_ = nullptr;
    std::erase_if(dragListeners_,
                  [&object](const auto& item) { return item.second.object == &object; });
}

}  // namespace engine
