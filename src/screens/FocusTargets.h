#pragma once
// What the keyboard's focus may rest on at this moment, and how it moves among them.
// On the table: the face-up layout cards still in play and the stock's top card (the
// cards a player could touch, also while one of them shakes), and for Tab the bars'
// buttons too. With a panel up: the buttons a press could reach, leaving out the
// see-through covers that span the screen.

#include <vector>

#include "platform/Vec2.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class cardPrefabScript;
class DealState;
class popUpsHandler;

class FocusTargets {
  public:
    /// The table is `deal` laid out with `cards` (entry p: the card at position p); the
    /// panels are `panels`'. All must outlive this.
    FocusTargets(engine::Engine& engine, const DealState& deal,
                 const std::vector<cardPrefabScript*>& cards, const popUpsHandler& panels)
        : engine_(engine), deal_(deal), cards_(cards), panels_(panels) {}

    /// Whether a panel is over the table (the focus then moves among its buttons).
    bool panelMode() const;
    /// The targets the arrows move among, in reading order (top row first, left to right).
    std::vector<engine::SceneObject*> arrowTargets() const;
    /// The targets Tab cycles through, in reading order.
    std::vector<engine::SceneObject*> tabTargets() const;
    /// The stock's top card; nullptr when the stock is empty or no deal is laid out.
    engine::SceneObject* stockTop() const;

    /// The target's centre on the screen, in pixels.
    engine::Vec2 screenCentre(const engine::SceneObject& target) const;
    /// The target of `targets` nearest the screen point; nullptr when there is none.
    engine::SceneObject* nearest(const std::vector<engine::SceneObject*>& targets,
                                 engine::Vec2 screen) const;
    /// The best next target from `from` in screen direction `direction` (a unit vector,
    /// y up): ahead of it, preferring the nearest in line; nullptr when none lies ahead.
    engine::SceneObject* next(const std::vector<engine::SceneObject*>& targets,
                              const engine::SceneObject& from, engine::Vec2 direction) const;

  private:
    std::vector<engine::SceneObject*> tableCards() const;
    std::vector<engine::SceneObject*> buttons() const;
    bool reachable(const engine::SceneObject& button) const;
    void readingOrder(std::vector<engine::SceneObject*>& targets) const;

    engine::Engine& engine_;
    const DealState& deal_;
    const std::vector<cardPrefabScript*>& cards_;
    const popUpsHandler& panels_;
};
