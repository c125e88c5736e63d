#pragma once
// The card mover: flies every played layout card from its slot to the open pile, along
// the hand-made path of its slot with a spin, or straight in 0.1 s when card animation is
// off, and on landing hides the card it now covers. It only moves pictures: the play
// itself, and what its landing means for the deal, are the controller's (see playFlight).

#include <array>
#include <map>
#include <vector>

#include "platform/TweenHandle.h"
#include "platform/Vec2.h"
#include "rules/LayoutCatalog.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class cardPrefabScript;
class DealState;
class MotionTracker;
struct GameValues;

class cardSpinMover {
  public:
    /// The controller's card objects (entry p: the card at position p), the current
    /// layout's slots, its deal, its record and its motion tracker; all must outlive the
    /// mover.
    cardSpinMover(engine::Engine& engine, const std::vector<cardPrefabScript*>& cards,
                  const std::vector<engine::SceneObject*>& slots, const DealState& deal,
                  const GameValues& record, const MotionTracker& motion)
        : engine_(engine),
          cards_(cards),
          slots_(slots),
          deal_(deal),
          record_(record),
          motion_(motion) {}

    /// Per layout position of the current layout: the flight path's points in the card
    /// parent's local coordinates.
    std::map<int, std::vector<engine::Vec2>> movePositionDictionary;
    /// Per layout number: child k holds the path of layout position k, its children
    /// the path points in order.
    std::array<engine::SceneObject*, layouts::kLayoutCount> cardMoverParent{};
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

    /// Rebuilds the paths for the current layout.
    void Init();
    /// Rebuilds `movePositionDictionary` for the record's layout and `cardTurnCheck`.
    void positionSetter();
    /// Starts the flight of the played card at `cardPos` to the open pile, on top of it,
    /// spinning by `rotateAngle` degrees per spin; the flight's last tween, which ends
    /// when the card lands.
    engine::TweenHandle moveCard(int cardPos, int rotateAngle);
    /// The landing's pictures: `value` is the position of the card that was on top when
    /// the flight began (it is hidden now), and the card at `cardPos` takes its place in
    /// the draw order again.
    void moveCardCallBack(int value, int cardPos);

    /// The spin table of layout number `layout` (its record's turns per layout position);
    /// null for a number outside 0-5.
    const std::vector<int>* spinValues(int layout) const;

  private:
    engine::Engine& engine_;
    const std::vector<cardPrefabScript*>& cards_;
    const std::vector<engine::SceneObject*>& slots_;
    const DealState& deal_;
    const GameValues& record_;
    const MotionTracker& motion_;
};
