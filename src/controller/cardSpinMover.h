#pragma once
// The card mover: flies every played layout card from its slot to the open pile,
// along the hand-made path of its slot with a spin, or straight in 0.1 s when card
// animation is off, and finishes the play when the card lands (hides the covered
// card, counts the motion as landed, restarts the note sequence). Several cards may
// fly at once; each remembers the card that was on top when it started. The lose test
// waits for the whole table to come to rest (see MotionTracker).

#include <array>
#include <map>
#include <vector>

#include "platform/Routine.h"
#include "platform/Vec2.h"
#include "rules/LayoutCatalog.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class gameManagerScript;

class cardSpinMover {
  public:
    /// `self` is the main scene object the mover shares with the controller `host`; the
    /// flights and the note-sequence routines run on it. All must outlive the mover.
    cardSpinMover(engine::Engine& engine, engine::SceneObject& self, gameManagerScript& host)
        : engine_(engine), self_(self), host_(host) {}

    /// Per layout position of the current layout: the flight path's points in the card
    /// parent's local coordinates.
    std::map<int, std::vector<engine::Vec2>> movePositionDictionary;
    /// Per layout number: child k holds the path of layout position k, its children
    /// the path points in order.
    std::array<engine::SceneObject*, layouts::kLayoutCount> cardMoverParent{};
    gameManagerScript* gameManager = nullptr;
    /// Seconds of one spin of a flying card.
    float spinSpeed = 0.25f;
    /// How many spins a flight makes.
    int rotateRepeatRate = 2;
    /// Declared for the scene; the spin angle comes from each play instead.
    float RotateAngle = 360;
    /// Seconds of a path flight.
    float moveSpeed = 0.5f;
    /// Played layout cards in flight (the controller's motion tracker counts them).
    int cardCounter() const;

    /// Takes the controller and rebuilds the paths for the current layout.
    void Init();
    /// Rebuilds `movePositionDictionary` for the record's layout and `cardTurnCheck`.
    void positionSetter();
    /// Flies the played card at `cardPos` (value `cardValue`) to the open pile, spinning
    /// by `rotateAngle` degrees per spin; it becomes the top at once.
    void moveCard(int cardPos, int cardValue, int rotateAngle);
    /// The landing: `value` is the position of the card that was on top when the flight
    /// began (it is hidden now).
    void moveCardCallBack(int value, int cardPos);
    /// `moveCard` with the angle -`multiplier`.
    void moveCardProcessor(int cardPosition, int cardValue, int multiplier) {
        moveCard(cardPosition, cardValue, -multiplier);
    }

    /// The spin table of layout number `layout` (its record's turns per layout position);
    /// null for a number outside 0-5.
    const std::vector<int>* spinValues(int layout) const;

  private:
    /// The flight and its landing, run on `self_`: a new deal cancels the card's tweens,
    /// which ends the flight without a landing.
    engine::Routine fly(int cardPos, int cardValue, int rotateAngle);

    engine::Engine& engine_;
    engine::SceneObject& self_;
    gameManagerScript& host_;
};
