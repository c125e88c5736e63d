/*
 * Holds one list entry for each motion under way and answers questions by counting or searching
 * that list, so no separate counter can drift from it. start, end and clear take the flight count
 * before they touch the list and pass it to flightsChanged, which compares it with the count
 * afterwards.
 */
#include "rules/MotionTracker.h"

#include <algorithm>

void MotionTracker::start(int position, Motion motion) {
    const int before = flights();
    motions_.push_back({position, motion});
    flightsChanged(before);
}

void MotionTracker::end(int position, Motion motion) {
    auto it = std::find_if(motions_.begin(), motions_.end(), [&](const Entry& e) {
        return e.position == position && e.motion == motion;
    });
    // Without a match there is nothing to erase, and neither callback runs.
    if (it == motions_.end()) return;
    // Read before the erase: ending a shake on a settled table must not run onSettled again.
    const bool wasSettled = settled();
    const int before = flights();
    motions_.erase(it);
    flightsChanged(before);
    if (!wasSettled && settled() && onSettled) onSettled();
}

void MotionTracker::clear() {
    const int before = flights();
    motions_.clear();
    flightsChanged(before);
}

void MotionTracker::flightsChanged(int before) {
    const int now = flights();
    // Going from 1 flight to 2 stays silent; 1 to 0 reports false.
    if ((before == 0) != (now == 0) && onFlightsChanged) onFlightsChanged(now > 0);
}

void MotionTracker::forget(int position) {
    std::erase_if(motions_, [&](const Entry& e) { return e.position == position; });
}

int MotionTracker::count(Motion motion) const {
    return static_cast<int>(std::count_if(motions_.begin(), motions_.end(),
                                          [&](const Entry& e) { return e.motion == motion; }));
}

bool MotionTracker::moving(int position, Motion motion) const {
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
