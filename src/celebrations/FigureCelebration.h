#pragma once
// The celebrations that build a still figure: every card is created at once on the start
// point, then they leave it one every tenth of a second for their points of the figure,
// group after group; the finished figure plays its own steps, and the play ends.

#include <functional>
#include <optional>
#include <vector>

#include "celebrations/CelebrationBase.h"
#include "platform/Routine.h"

class FigureCelebration : public CelebrationBase {
  public:
    using CelebrationBase::CelebrationBase;

    /// Where every card of a play is created.
    engine::SceneObject* StartPoint = nullptr;

    /// Plays on its own; its end only writes "ANIMATION_COMPLETED" to the log (a way to
    /// try a celebration from a scene control; the game never calls it).
    void MOVESTART();

    /// Seconds a card's flight to its point takes, and between two cards leaving.
    static constexpr double kPlacingStep = 0.1;

  protected:
    /// One card sent to its point: `backEntry` names a card-back picture it takes first
    /// (-1 keeps the template's), `size` the rectangle it takes once it has turned.
    struct Placement {
        engine::SceneObject* card = nullptr;
        engine::SceneObject* point = nullptr;
        int backEntry = -1;
        std::optional<engine::Vec2> size;
    };
    /// A wait, then an action of the finished figure (none: only the wait).
    struct Step {
        double wait = 0;
        std::function<void()> action;
    };

    /// Creates the play's cards (see createGroup) into the figure's own card lists.
    virtual void createCards() = 0;
    /// Every card with its point, in the order they leave the start point.
    virtual std::vector<Placement> placements() const = 0;
    /// What the finished figure does; the play ends after the last step.
    virtual std::vector<Step> finale() = 0;

    /// One card per point as children of `parent`, all on the start point.
    std::vector<engine::SceneObject*> createGroup(engine::SceneObject& parent, std::size_t count);
    /// Appends cards[i] sent to points[i] for every point.
    static void addPlacements(std::vector<Placement>& into,
                              const std::vector<engine::SceneObject*>& cards,
                              const std::vector<engine::SceneObject*>& points, int backEntry = -1);

    engine::RoutineHandle _moveCards;

  private:
    void beginPlay() override;
    void stopRoutines() override { _moveCards.stop(); }
    engine::Routine moveCards();
    void place(const Placement& placement);
};
