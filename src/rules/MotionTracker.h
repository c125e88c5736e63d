#pragma once
// What is moving on the table: cards flying (a play to the open pile, a draw, an undo
// on its way back), cards turning over up to their midpoint, cards shaking. It is the one place
// that knows, so that undo, the hint, the card mover and the end of a deal all ask the same thing.
//
// The table is settled when no card flies and no flip has yet to reach its midpoint
// (the moment a turned card joins or leaves the face-up cards). Shakes and the second
// half of a flip change nothing on the table, so they do not keep it unsettled (and the
// second half is not tracked at all).

#include <functional>
#include <vector>

class MotionTracker {
  public:
    enum class Motion { playFlight, drawFlight, undoFlight, flipToMidpoint, shake };

    /// Runs when an ended motion leaves the table settled. The caller ends a motion as
    /// the last step of its landing, so the table is complete when this runs.
    std::function<void()> onSettled;
    /// Runs with true when a card starts flying while none flew, and with false when the
    /// last flight ends (also when clear() ends it).
    std::function<void(bool flying)> onFlightsChanged;

    /// The card at `position` starts `motion`.
    void start(int position, Motion motion);
    /// One `motion` of the card at `position` is over (nothing when none was started).
    void end(int position, Motion motion);
    /// The card's tweens were cancelled: it takes every motion of its own with it,
    /// without running `onSettled`.
    void forget(int position);
    /// A new table: nothing moves (the cards' tweens have been cancelled).
    void clear();

    /// How many cards are in `motion` now.
    int count(Motion motion) const;
    /// Whether the card at `position` is in `motion` now.
    bool moving(int position, Motion motion) const;
    /// Cards in flight of any kind.
    int flights() const;
    /// No card flies and every flip has passed its midpoint.
    bool settled() const;

  private:
    void flightsChanged(int before);

    struct Entry {
        int position;
        Motion motion;
    };
    std::vector<Entry> motions_;
};
