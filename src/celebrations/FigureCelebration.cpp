/*
 * Drives a play as one routine that sends the cards out one by one, runs the finale's steps and
 * then ends the play through the base class. Subclasses supply the cards, their order and the
 * steps. The cards must exist before the routine starts, because it reads placements from the
 * lists createCards fills.
 */
#include "celebrations/FigureCelebration.h"

#include "controller/gameManagerScript.h"
#include "platform/Engine.h"

void FigureCelebration::MOVESTART() {
    engine::Log* log = &engine_.log;
    StartAnimation([log] { log->info("ANIMATION_COMPLETED"); });
}

void FigureCelebration::beginPlay() {
    createCards();
    _moveCards = engine_.start(&self_, moveCards());
}

std::vector<engine::SceneObject*> FigureCelebration::createGroup(engine::SceneObject& parent,
                                                                 std::size_t count) {
    // Without a start point the cards begin at the celebration object itself.
    const engine::Vec2 at = StartPoint ? StartPoint->worldPosition() : self_.worldPosition();
    std::vector<engine::SceneObject*> cards;
    cards.reserve(count);
    for (std::size_t i = 0; i < count; ++i) cards.push_back(&makeCard(parent, at));
    return cards;
}

void FigureCelebration::addPlacements(std::vector<Placement>& into,
                                      const std::vector<engine::SceneObject*>& cards,
                                      const std::vector<engine::SceneObject*>& points,
                                      int backEntry) {
    // Stops at the shorter list, so a card without a point, or a point without a card, is left
    // out.
    for (std::size_t i = 0; i < cards.size() && i < points.size(); ++i) {
        into.push_back({cards[i], points[i], backEntry, std::nullopt});
    }
}

engine::Routine FigureCelebration::moveCards() {
    const std::vector<Placement> order = placements();
    for (const Placement& placement : order) {
        place(placement);
        // The wait equals the flight time, so a card lands about when the next one leaves; 33
        // cards take about 3.3 s.
        co_await engine::Engine::wait(kPlacingStep);
    }
    const std::vector<Step> steps = finale();
    for (const Step& step : steps) {
        // The wait comes before the action, so a last step with no action just holds the finished
        // figure on view.
        co_await engine::Engine::wait(step.wait);
        if (step.action) step.action();
    }
    closeButtonTriggerd();
}

void FigureCelebration::place(const Placement& placement) {
    engine::SceneObject& card = *placement.card;
    if (placement.backEntry >= 0 && _managerScript) {
        const std::vector<engine::PicturePtr>& backs = _managerScript->cardBack.cardBacks;
        // An entry past the end of the list is passed over and the card keeps the template's
        // picture.
        if (placement.backEntry < static_cast<int>(backs.size())) {
            card.addImage().setPicture(backs[placement.backEntry]);
        }
    }
    engine_.tweener.move(card, placement.point->worldPosition(), kPlacingStep);
    // Only the position is tweened; rotation and size change at once, as the card leaves.
    card.setWorldRotation(placement.point->worldRotation());
    if (placement.size) card.setSize(*placement.size);
}
