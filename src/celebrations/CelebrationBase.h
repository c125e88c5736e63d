#pragma once
// What every celebration shares: the close button, the one report of each play's end,
// the ending itself (routines stopped, the play's cards destroyed, the figure's own tweens
// cancelled, the object hidden), and the figure's parents put back to their rest pose at
// every start, so that a play never inherits a turn, a lift or a shrink from the one
// before.

#include <functional>
#include <vector>

#include "celebrations/IEndAnimation.h"
#include "platform/Vec2.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

class CelebrationBase : public IEndAnimation {
  public:
    /// `self` is the celebration object (shown only while it plays); both must outlive it.
    CelebrationBase(engine::Engine& engine, engine::SceneObject& self);
    CelebrationBase(const CelebrationBase&) = delete;
    CelebrationBase& operator=(const CelebrationBase&) = delete;

    /// Ends the celebration at once.
    engine::SceneObject* CloseButton = nullptr;
    /// The card template: every card of a play is a copy of it.
    engine::SceneObject* cardPrefab = nullptr;
    /// Seconds a play lasts, where a figure is timed by it.
    float AnimationTime = 0;

    void InitAnimation(gameManagerScript& managerScript) override;
    void StartAnimation(std::function<void()> animationFinished) override;
    void endAnimation() override { closeButtonTriggerd(); }
    bool isAnimating() const override { return playing_; }
    /// The celebration object.
    engine::SceneObject& object() const { return self_; }

  protected:
    /// The parents whose pose the figure's animation changes (kept at start-up, put back
    /// at every start; their tweens end with the play).
    virtual std::vector<engine::SceneObject*> animatedParents() const = 0;
    /// Creates the play's cards and starts its routines.
    virtual void beginPlay() = 0;
    /// Stops the routines of the play (each only if started).
    virtual void stopRoutines() = 0;
    /// Destroys every card of the play.
    virtual void destroyEverything() = 0;

    /// The ending, for the close button and for the last step of a play.
    void closeButtonTriggerd();
    /// A copy of the template as the last child of `parent`, active, at the world point
    /// `at` with no rotation.
    engine::SceneObject& makeCard(engine::SceneObject& parent, engine::Vec2 at);
    /// Destroys the cards and empties the list.
    void destroyCards(std::vector<engine::SceneObject*>& cards);

    engine::Engine& engine_;
    engine::SceneObject& self_;
    gameManagerScript* _managerScript = nullptr;
    std::function<void()> _animationFinished;

  private:
    struct Pose {
        engine::SceneObject* parent;
        engine::Vec2 position;
        float rotation;
        engine::Vec2 scale;
    };
    /// The template shows the player's card back, so the figure matches their deck.
    void dressTemplate();

    std::vector<Pose> restPoses_;
    bool playing_ = false;
};
