#pragma once
// Writes drag positions to the debug log (a diagnostic only; no effect on play).

#include "platform/Vec2.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

class clickDragScript {
  public:
    /// `self` is the object whose drags are logged; both must outlive the component.
    clickDragScript(engine::Engine& engine, engine::SceneObject& self)
        : engine_(engine), self_(self) {}

    /// The object's world position when the drag began.
    engine::Vec2 position;
    /// Seconds since the last "Dragging:" line.
    float timeCount = 0;

    /// Starts listening to drags of the object.
    void Start();
    /// Drag notifications (screen points in pixels).
    void OnBeginDrag(engine::Vec2 screen);
    void OnDrag(engine::Vec2 screen);
    void OnEndDrag(engine::Vec2 screen);

  private:
    engine::Engine& engine_;
    engine::SceneObject& self_;
};
