/*
 * Compares frame numbers to notice gaps in the panel's updates: after frame 7, frame 8 stays
 * quiet, but a next run in frame 12 calls the action.
 */
#include "screens/ShownWatch.h"

#include <utility>

#include "platform/Engine.h"

ShownWatch::ShownWatch(engine::Engine& engine, engine::SceneObject& panel,
                       std::function<void()> onShown)
    : engine_(engine) {
    update_ = engine_.scheduler.addUpdate(&panel, [this, shown = std::move(onShown)] {
        const std::uint64_t frame = engine_.scheduler.frame();
        if (lastActiveFrame_ == 0 || frame != lastActiveFrame_ + 1) shown();
        lastActiveFrame_ = frame;
    });
}

ShownWatch::~ShownWatch() {
    engine_.scheduler.removeUpdate(update_);
}
