/*
 * Turns the current layout's path objects into point lists and flies played cards along them to
 * the open pile. The lists are keyed by position alone, so Init must run again after a change of
 * layout. moveCardCallBack belongs after the tween returned by moveCard has ended.
 */
#include "controller/cardSpinMover.h"

#include "controller/cardPrefabScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "rules/CardPositions.h"
#include "rules/DealState.h"
#include "rules/MotionTracker.h"

namespace {

constexpr double kStraightFlight = 0.1;

}  // namespace

void cardSpinMover::Init() {
    positionSetter();
}

int cardSpinMover::cardCounter() const {
    return motion_.count(MotionTracker::Motion::playFlight);
}

void cardSpinMover::positionSetter() {
    movePositionDictionary.clear();
    const int layout = record_.layout;
    if (layout < 0 || layout >= static_cast<int>(cardMoverParent.size())) return;
    engine::SceneObject* paths = cardMoverParent[layout];
    if (paths == nullptr) return;
    for (int k = 0; k < deal_.lists().cardTurnCheck; ++k) {
        std::vector<engine::Vec2> points;
        // A position without a path child still gets an entry, an empty one, which moveCard
        // answers with the straight flight.
        if (static_cast<std::size_t>(k) < paths->childCount()) {
            for (engine::SceneObject* point : paths->child(k).children()) {
                points.push_back(point->localPosition());
            }
        }
        movePositionDictionary[k] = std::move(points);
    }
}

const std::vector<int>* cardSpinMover::spinValues(int layout) const {
    const layouts::LayoutData* data = layouts::layoutByNumber(layout);
    return data ? &data->spinTurns : nullptr;
}

engine::TweenHandle cardSpinMover::moveCard(int cardPos, int rotateAngle) {
    engine::SceneObject& card = cards_[cardPos]->object();
    card.setAsLastSibling();
    auto path = movePositionDictionary.find(cardPos);
    if (record_.Animation == 1 && path != movePositionDictionary.end() && !path->second.empty()) {
        // At the default values two spins of 0.25 s fill the 0.5 s path flight; only the move's
        // handle is returned, so a longer spin would outlast the landing.
        engine_.tweener.rotateBy(card, static_cast<float>(rotateAngle), spinSpeed,
                                 rotateRepeatRate);
        return engine_.tweener.moveSpline(card, path->second, moveSpeed);
    }
    return engine_.tweener.move(card, slots_[kOpenPile]->worldPosition(), kStraightFlight);
}

void cardSpinMover::moveCardCallBack(int value, int cardPos) {
    cards_[value]->object().setActive(false);
    // Undoes setAsLastSibling: cardShuffle gave each card its position as sibling index.
    cards_[cardPos]->object().setSiblingIndex(cardPos);
}
