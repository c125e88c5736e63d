/*
 * Turns the time since lastFrame_ and the engine's state into a sleep length and into the time fed
 * to the next frame, while the scene revision noted by drawn lets changed tell whether the screen
 * is stale.
 */
#include "frontend/core/FramePacer.h"

#include <algorithm>

namespace frontend {

bool FramePacer::changed() const {
    return redraw_ || engine_.scene.revision() != drawnRevision_ || engine_.busy();
}

double FramePacer::secondsUntilDue(double now, bool drawing, std::optional<double> alsoAt) const {
    const double since = now - lastFrame_;
    if (drawing) return std::max(0.0, interval_ - since);
    // A screen that is not shown still moves things along, at the longest frame time.
    double wait = engine_.busy() ? kMaxFrameTime - since : kNever;
    // Game time runs with real time between frames (see frameTime).
    const double gameTime = engine_.clock.time();
    // The clock still stands at the last frame, so `since` comes off too: clock 50, wake 50.5 and
    // 0.2 s since that frame leave 0.3 s.
    if (const auto wake = engine_.nextWakeTime()) wait = std::min(wait, *wake - gameTime - since);
    if (alsoAt) wait = std::min(wait, *alsoAt - gameTime - since);
    return std::max({0.0, interval_ - since, wait});
}

double FramePacer::frameTime(double elapsed) const {
    if (engine_.busy()) return std::min(kMaxFrameTime, elapsed);
    const auto wake = engine_.nextWakeTime();
    if (!wake) return elapsed;
    // Waking 5 s after the last frame when the game wanted one after 2 s feeds 2.1 s, not 5.
    return std::min(elapsed, std::max(0.0, *wake - engine_.clock.time()) + kMaxFrameTime);
}

void FramePacer::runFrame(double now) {
    engine_.frame(frameTime(now - lastFrame_));
    lastFrame_ = now;
    ++framesRun_;
}

bool FramePacer::catchUp(double now) {
    if (now - lastFrame_ <= kMaxFrameTime) return false;
    runFrame(now);
    return true;
}

void FramePacer::drawn() {
    drawnRevision_ = engine_.scene.revision();
    redraw_ = false;
    ++framesDrawn_;
}

}  // namespace frontend
