/*
 * Turns finger events into presses and drags on the engine. A touch stays in touches_ from down
 * until lift, which every ending goes through so that a drag begun is also ended. move settles
 * whether a touch has travelled and whether it owns the drag; up reads both to decide on a press.
 * A move, up or cancel for a finger not in touches_ does nothing.
 */
#include "frontend/core/Gesture.h"

#include <algorithm>

namespace frontend {

std::vector<Gesture::Touch>::iterator Gesture::find(Finger finger) {
    return std::find_if(touches_.begin(), touches_.end(),
                        [finger](const Touch& t) { return t.finger == finger; });
}

void Gesture::lift(std::vector<Touch>::iterator touch, engine::Vec2 screen) {
    if (touch->drags) engine_.input.endDrag(screen);
    touches_.erase(touch);
}

void Gesture::down(Finger finger, engine::Vec2 screen, bool first) {
    engine::Scene::Dispatch dispatch(engine_.scene);
    if (first) {
        while (!touches_.empty()) lift(touches_.begin(), touches_.front().downAt);
    } else if (auto lost = find(finger); lost != touches_.end()) {
        lift(lost, lost->downAt);
    }
    touches_.push_back({finger, screen, false, false});
}

void Gesture::move(Finger finger, engine::Vec2 screen, float pixelsPerPoint) {
    const auto touch = find(finger);
    if (touch == touches_.end()) return;
    // Drag listeners may destroy objects; the scene removes them after the dispatch.
    engine::Scene::Dispatch dispatch(engine_.scene);
    // At 2 pixels a point the threshold is 20 pixels, and exactly 20 is still a tap. The flag
    // stays set even if the finger comes back.
    if (!touch->travelled && (screen - touch->downAt).length() > kDragThreshold * pixelsPerPoint) {
        touch->travelled = true;
        const bool dragging =
            std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.drags; });
        // A finger that crosses the threshold during another's drag never drags, even once that
        // one lifts, since this runs only at its first crossing.
        if (!dragging) {
            touch->drags = true;
            engine_.input.beginDrag(touch->downAt);
        }
    }
    if (touch->drags) engine_.input.drag(screen);
}

void Gesture::up(Finger finger, engine::Vec2 screen) {
    const auto touch = find(finger);
    if (touch == touches_.end()) return;
    engine::Scene::Dispatch dispatch(engine_.scene);
    // Copied because lift erases the touch, and the press at the end still needs the point.
    const engine::Vec2 downAt = touch->downAt;
    bool taps = !touch->travelled;
    if (touch->travelled && !(touch->drags && engine_.input.dragScrolls())) {
        // A tap that slid: it presses when it lifts over the button it came down on.
        const engine::SceneObject* button = engine_.input.buttonAt(downAt);
        taps = button != nullptr && button == engine_.input.buttonAt(screen);
    }
    lift(touch, screen);
    // A tap presses what was under the finger when it came down.
    if (taps) engine_.press(downAt);
}

void Gesture::cancel(Finger finger, engine::Vec2 screen) {
    const auto touch = find(finger);
    if (touch == touches_.end()) return;
    engine::Scene::Dispatch dispatch(engine_.scene);
    lift(touch, screen);
}

}  // namespace frontend
