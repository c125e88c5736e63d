/*
 * Turns key presses into focus moves and object presses, and keeps a ring drawn round the focused
 * object. Two paths share the target, the shown flag, the panel mode and the anchor: keys arrive
 * through onKey, while a per-frame update hides the ring after a pointer press or else re-checks
 * the target and redraws. Moving, cycling and pressing the focus first go through showFocus, whose
 * call to follow replaces a target that can no longer be pressed. The letter shortcuts skip that
 * step and work without a visible ring. Nothing listens until Start has run.
 */
#include "screens/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "screens/downHudReference.h"

namespace {

bool contains(const std::vector<engine::SceneObject*>& list, const engine::SceneObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}

// Room kept between a focused entry and the edge of the list it scrolls in, in the list's
// units.
constexpr float kScrollMargin = 16;

}  // namespace

KeyboardFocus::KeyboardFocus(engine::Engine& engine, FocusTargets targets, downHudReference& bar,
                             engine::SceneObject& ring, RingPicture ringPicture)
    : engine_(engine),
      bar_(bar),
      ring_(ring),
      ringPicture_(std::move(ringPicture)),
      targets_(std::move(targets)) {}

KeyboardFocus::~KeyboardFocus() {
    // Both callbacks capture this object, so they must be unregistered before it goes.
    engine_.input.removeKeyListener(keyListener_);
    engine_.scheduler.removeUpdate(update_);
}

void KeyboardFocus::Start() {
    ring_.setActive(false);
    keyListener_ = engine_.input.addKeyListener([this](const engine::KeyPress& p) { onKey(p); });
    update_ = engine_.scheduler.addUpdate(nullptr, [this] {
        if (!shown_) return;
        // A player back on the mouse or the screen has no use for the ring; the next key
        // shows it again where it was.
        if (engine_.input.pointerPresses() != pointerPresses_) {
            shown_ = false;
            placeRing();
            return;
        }
        follow();
        placeRing();
    });
}

std::string KeyboardFocus::focusedName() const {
    const engine::SceneObject* o = focused();
    return o != nullptr ? o->name : std::string();
}

void KeyboardFocus::onKey(const engine::KeyPress& press) {
    using engine::Key;
    if (!engine::answeredByGame(press)) return;
    switch (press.key) {
        case Key::Left:
            move({-1, 0});
            break;
        case Key::Right:
            move({1, 0});
            break;
        case Key::Up:
            move({0, 1});
            break;
        case Key::Down:
            move({0, -1});
            break;
        case Key::Tab:
            cycle(press.shift ? -1 : 1);
            break;
        case Key::Enter:
        case Key::Space:
            pressFocus();
            break;
        case Key::D:
            pressObject(targets_.stockTop());
            break;
        case Key::U:
        case Key::Z:
            pressObject(bar_.UndoButton);
            break;
        case Key::H:
            pressObject(bar_.HintButton);
            break;
        case Key::N:
            pressObject(bar_.NewGameButton);
            break;
        case Key::Escape:
            break;  // the engine turns Escape into the back key
    }
}

bool KeyboardFocus::showFocus() {
    // Taking the count now stops the next frame's update from treating an earlier pointer press as
    // new and hiding the ring at once.
    pointerPresses_ = engine_.input.pointerPresses();
    follow();
    if (shown_ && target_ != nullptr) return false;
    shown_ = true;
    follow();
    placeRing();
    return true;
}

void KeyboardFocus::move(engine::Vec2 direction) {
    if (showFocus() || target_ == nullptr) return;
    if (engine::SceneObject* next = targets_.next(targets_.arrowTargets(), *target_, direction)) {
        focusOn(next);
    }
}

void KeyboardFocus::cycle(int step) {
    if (showFocus() || target_ == nullptr) return;
    const std::vector<engine::SceneObject*> order = targets_.tabTargets();
    if (order.empty()) return;
    const auto at = std::find(order.begin(), order.end(), target_);
    const int count = static_cast<int>(order.size());
    const int index = at == order.end() ? 0 : static_cast<int>(at - order.begin());
    // The remainder keeps its sign in C++, so the count is added before a second remainder:
    // stepping back from entry 0 of 5 gives -1, then 4, the last entry.
    focusOn(order[static_cast<std::size_t>(((index + step) % count + count) % count)]);
}

void KeyboardFocus::pressFocus() {
    if (showFocus() || target_ == nullptr) return;
    pressObject(target_);
}

void KeyboardFocus::pressObject(engine::SceneObject* object) {
    if (object == nullptr) return;
    engine_.pressObject(*object);
    if (!shown_) return;
    follow();
    placeRing();
}

void KeyboardFocus::follow() {
    const bool panel = targets_.panelMode();
    // A panel coming up takes the focus into it; its going hands it back to the table.
    const bool fresh = panel != panelMode_ || target_ == nullptr;
    if (panel != panelMode_) {
        panelMode_ = panel;
        target_ = nullptr;
    }
    // While hidden, only the panel mode is kept up to date. Clearing the target on a change makes
    // the follow after showing count as fresh too.
    if (!shown_) return;
    // The target is looked up by address in a newly built list before it is read. Its position is
    // stored each time, so that if it drops out the search starts where it was last seen.
    if (target_ != nullptr && contains(targets_.tabTargets(), target_)) {
        anchor_ = targets_.screenCentre(*target_);
        return;
    }
    const std::vector<engine::SceneObject*> arrows = targets_.arrowTargets();
    engine::SceneObject* pick = nullptr;
    if (fresh) {
        pick = panel ? (arrows.empty() ? nullptr : arrows.front()) : targets_.stockTop();
    }
    // A card that left the table hands the focus to the nearest one still in play.
    if (pick == nullptr) pick = targets_.nearest(arrows, anchor_);
    if (pick == nullptr) pick = targets_.nearest(targets_.tabTargets(), anchor_);
    target_ = pick;
    if (target_ != nullptr) focusOn(target_);
}

void KeyboardFocus::focusOn(engine::SceneObject* target) {
    target_ = target;
    anchor_ = targets_.screenCentre(*target);
    scrollIntoView(*target);
    placeRing();
}

void KeyboardFocus::placeRing() {
    if (!shown_ || target_ == nullptr || !target_->activeInHierarchy()) {
        ring_.setActive(false);
        return;
    }
    const engine::Vec2 size = target_->size() + engine::Vec2{2 * kRingMargin, 2 * kRingMargin};
    // The picture is remade only when the size changes. A 100 by 140 target gives a 124 by 164
    // ring.
    if (!(size == ringFor_)) {
        ringFor_ = size;
        ring_.image()->setPicture(ringPicture_(target_->size()));
        ring_.setSize(size);
    }
    const engine::SceneObject* canvas = ring_.parent();
    const engine::Vec2 own = canvas != nullptr ? canvas->worldScale() : engine::Vec2{1, 1};
    const engine::Vec2 scale = target_->worldScale();
    // Dividing by the parent's scale leaves the ring with the target's world scale: 0.5 under a
    // canvas scaled 2 needs 0.25. A zero parent scale falls back to 1 to avoid the division.
    ring_.setLocalScale({own.x != 0 ? scale.x / own.x : 1, own.y != 0 ? scale.y / own.y : 1});
    ring_.setWorldPosition(target_->worldPosition());
    ring_.setWorldRotation(target_->worldRotation());
    ring_.setActive(true);
}

// Moves only the nearest enclosing scroll view. Edges are compared in world units and the excess
// is divided by the view's scale. At scale 2, a view 200 high centred at 0 reaches up to 200; an
// entry 40 high centred at 180 reaches 220, and the margin adds 32, so it is 52 too far and
// scrolls by -26. If both edges stick out, the top one decides.
void KeyboardFocus::scrollIntoView(const engine::SceneObject& target) {
    for (const engine::SceneObject* view = target.parent(); view; view = view->parent()) {
        engine::ScrollView* scroll = view->scrollView();
        if (scroll == nullptr) continue;
        const float scaleY = view->worldScale().y;
        if (scaleY == 0) return;
        const float viewHalf = std::abs(view->size().y * scaleY) / 2;
        const float targetHalf = std::abs(target.size().y * target.worldScale().y) / 2;
        const float margin = kScrollMargin * std::abs(scaleY);
        const float viewY = view->worldPosition().y;
        const float targetY = target.worldPosition().y;
        const float above = (targetY + targetHalf + margin) - (viewY + viewHalf);
        const float below = (viewY - viewHalf) - (targetY - targetHalf - margin);
        if (above > 0) {
            scroll->scrollBy(-above / scaleY);
        } else if (below > 0) {
            scroll->scrollBy(below / scaleY);
        }
        return;
    }
}
