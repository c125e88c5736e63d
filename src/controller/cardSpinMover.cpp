#include "controller/cardSpinMover.h"
#include "controller/PlayAids.h"

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "rules/CardPositions.h"

namespace {

constexpr double kStraightFlight = 0.1;

}  // namespace

void cardSpinMover::Init() {
    gameManager = &host_;
    positionSetter();
}

int cardSpinMover::cardCounter() const {
    return host_.motion.count(MotionTracker::Motion::playFlight);
}

void cardSpinMover::positionSetter() {
    movePositionDictionary.clear();
    const int layout = host_.gameTempValueSave.layout;
    if (layout < 0 || layout >= static_cast<int>(cardMoverParent.size())) return;
    engine::SceneObject* paths = cardMoverParent[layout];
    if (paths == nullptr) return;
    for (int k = 0; k < host_.cardTurnCheck; ++k) {
        std::vector<engine::Vec2> points;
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

void cardSpinMover::moveCard(int cardPos, int cardValue, int rotateAngle) {
    engine_.start(&self_, fly(cardPos, cardValue, rotateAngle));
}

engine::Routine cardSpinMover::fly(int cardPos, int cardValue, int rotateAngle) {
    gameManagerScript& gm = *gameManager;
    const int formerTop = gm.deal.openPileTop();
    gm.motion.start(cardPos, MotionTracker::Motion::playFlight);
    engine::SceneObject& card = gm.cards[cardPos]->object();
    card.setAsLastSibling();
    gm.deal.playToPile(cardPos, cardValue);
    auto path = movePositionDictionary.find(cardPos);
    if (gm.gameTempValueSave.Animation == 1 && path != movePositionDictionary.end() &&
        !path->second.empty()) {
        engine_.tweener.rotateBy(card, static_cast<float>(rotateAngle), spinSpeed,
                                 rotateRepeatRate);
        co_await engine_.tweener.moveSpline(card, path->second, moveSpeed);
    } else {
        co_await engine_.tweener.move(card, gm.GameCardPosition[kOpenPile]->worldPosition(),
                                      kStraightFlight);
    }
    moveCardCallBack(formerTop, cardPos);
}

void cardSpinMover::moveCardCallBack(int value, int cardPos) {
    gameManagerScript& gm = *gameManager;
    gm.playAids->ProcessCardValueAndAnimate(gm.cards[cardPos]->cardValue());
    gm.cards[value]->object().setActive(false);
    gm.cards[cardPos]->object().setSiblingIndex(cardPos);
    if (gm.mNotesCount > 0) gm.soundCo.stop();
    if (gm.gameTempValueSave.Sound == 1) gm.soundCo = engine_.start(&self_, gm.cardsoundfn());
    // Last, so that the table is complete if this landing brings it to rest (an empty
    // stock is then tested for a loss, unless the layout is cleared).
    gm.motion.end(cardPos, MotionTracker::Motion::playFlight);
}
