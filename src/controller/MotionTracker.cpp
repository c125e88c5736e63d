/*
 * Keeps a list of the card motions under way and calls `onSettled` when an `end` removes the last
 * one that keeps the table from rest. Flights and flips before their midpoint keep it from rest;
 * other listed motions do not.
 */
#include "controller/MotionTracker.h"

#include <algorithm>

void MotionTracker::start(int position, Motion motion) {
    motions_.push_back({position, motion});
}

void MotionTracker::end(int position, Motion motion) {
    auto it = std::find_if(motions_.begin(), motions_.end(), [&](const Entry& e) {
        return e.position == position && e.motion == motion;
    });
    if (it == motions_.end()) return;
    const bool wasSettled = settled();
    motions_.erase(it);
    // Called after the erase and only on the change to rest, so ending a motion on a table already
    // settled stays silent.
    if (!wasSettled && settled() && onSettled) onSettled();
}

// Drops the position's entries without calling `onSettled`, even if that brings the table to rest.
void MotionTracker::forget(int position) {
    std::erase_if(motions_, [&](const Entry& e) { return e.position == position; });
}

int MotionTracker::count(Motion motion) const {
    return static_cast<int>(std::count_if(motions_.begin(), motions_.end(),
                                          [&](const Entry& e) { return e.motion == motion; }));
}

bool MotionTracker::has(int position, Motion motion) const {
    return std::any_of(motions_.begin(), motions_.end(), [&](const Entry& e) {
        return e.position == position && e.motion == motion;
    });
}

int MotionTracker::flights() const {
    return count(Motion::playFlight) + count(Motion::drawFlight) + count(Motion::undoFlight);
}

bool MotionTracker::settled() const {
    return flights() == 0 && count(Motion::flipToMidpoint) == 0;
}
