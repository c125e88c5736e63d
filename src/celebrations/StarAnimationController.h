#pragma once
// The Star: cards released one after another run along a star-shaped path, pass after
// pass, until the celebration's time is up. Its end stops only its own cards.

#include <vector>

#include "celebrations/CelebrationBase.h"
#include "platform/Routine.h"

class StarAnimationController : public CelebrationBase {
  public:
    using CelebrationBase::CelebrationBase;

    /// The points of the star path, in path order; at least four. The cards start on the
    /// template's own position.
    std::vector<engine::SceneObject*> SplineTransform;
    /// How many cards run along the path.
    int NumberOfCards = 0;
    /// Parent of the cards.
    engine::SceneObject* CardParent = nullptr;
    /// Seconds between the releases of two cards.
    float DelayAdjuster = 0;
    /// The cards of the play; empty between plays.
    std::vector<engine::SceneObject*> TheCards;

    void InitAnimation(gameManagerScript& managerScript) override;

    /// Seconds of one pass along the path, and passes per card.
    static constexpr double kPass = 4;
    static constexpr int kPasses = 5;

  private:
    std::vector<engine::SceneObject*> animatedParents() const override { return {CardParent}; }
    void beginPlay() override;
    void stopRoutines() override;
    void destroyEverything() override { destroyCards(TheCards); }
    engine::Routine moveCards();
    engine::Routine StartTimer();
    /// Sends the card along the path, kPasses times.
    engine::Routine run(engine::SceneObject& card);

    /// The path in the cards' parent's frame, taken at start-up: the path stays on the
    /// figure however the screen later scales it.
    std::vector<engine::Vec2> _splinePoints;
    engine::RoutineHandle _moveCards;
    engine::RoutineHandle _timer;
};
