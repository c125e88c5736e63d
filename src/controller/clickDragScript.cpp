/*
 * Writes drags of the object to the log and moves nothing. `Start` registers one listener that
 * passes each drag phase to its handler.
 */
#include "controller/clickDragScript.h"

#include <cstdio>
#include <string>

#include "platform/Engine.h"

namespace {

constexpr float kLogInterval = 0.25f;

std::string text(engine::Vec2 p) {
    // `snprintf` cuts the text to fit, so very large coordinates lose their end instead of
    // overrunning the buffer.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", p.x, p.y);
    return buffer;
}

}  // namespace

void clickDragScript::Start() {
    engine_.input.addDragListener(&self_, [this](const engine::Input::DragEvent& event) {
        switch (event.phase) {
            case engine::Input::DragPhase::Begin:
                OnBeginDrag(event.screen);
                break;
            case engine::Input::DragPhase::Drag:
                OnDrag(event.screen);
                break;
            case engine::Input::DragPhase::End:
                OnEndDrag(event.screen);
                break;
        }
    });
}

void clickDragScript::OnBeginDrag(engine::Vec2) {
    position = self_.worldPosition();
    engine_.log.info("OnBeginDrag: " + text(position));
}

void clickDragScript::OnDrag(engine::Vec2 screen) {
    // Adds up frame time over drag events, to limit the log lines. With events 0.1 s apart, the
    // third after a reset reaches 0.3 and is logged.
    timeCount += static_cast<float>(engine_.clock.deltaTime());
    if (timeCount > kLogInterval) {
        engine_.log.info("Dragging:" + text(screen));
        timeCount = 0;
    }
}

void clickDragScript::OnEndDrag(engine::Vec2) {
    engine_.log.info("OnEndDrag: " + text(position));
}
