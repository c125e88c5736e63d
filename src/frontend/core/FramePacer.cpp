#include "frontend/core/FramePacer.h"

#include <algorithm>

namespace frontend {

bool FramePacer::changed() const {
    return redraw_ || engine_.scene.revision() != drawnRevision_ || engine_.busy();
}

double FramePacer::secondsUntilDue(double now, bool drawing, std::optional<double> alsoAt) const {
    const double since = now - lastFrame_;
    if (drawing) return std::max(0.0, interval_ - since);
    double wait = kIdleTick - since;
    // Game time runs with real time while frames come at most kMaxFrameTime apart.
    const double gameTime = engine_.clock.time();
    if (const auto wake = engine_.nextWakeTime()) wait = std::min(wait, *wake - gameTime - since);
    if (alsoAt) wait = std::min(wait, *alsoAt - gameTime - since);
    return std::max({0.0, interval_ - since, wait});
}

void FramePacer::runFrame(double now) {
    engine_.frame(std::min(kMaxFrameTime, now - lastFrame_));
    lastFrame_ = now;
    ++framesRun_;
}

void FramePacer::drawn() {
    drawnRevision_ = engine_.scene.revision();
    redraw_ = false;
    ++framesDrawn_;
}

}  // namespace frontend
