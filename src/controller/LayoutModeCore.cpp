#include "controller/LayoutModeCore.h"

#include <cassert>
#include <string>
#include <utility>
#include <vector>

#include "controller/GameScreens.h"
#include "controller/PlayAids.h"
#include "controller/cardPrefabScript.h"
#include "controller/cardSpinMover.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "records/PressLog.h"
#include "rules/CardPositions.h"
#include "rules/DealState.h"
#include "rules/FlightPaths.h"
#include "rules/LayoutData.h"

void LayoutModeCore::InitialSetup(gameManagerScript& gm, bool& isLeft, int value) const {
    if (value != 0 && value != 1) return;
    const bool mirrored = (value == 1) != isLeft;
    isLeft = value == 1;
    // Laid out afresh every time: the table may have been arranged for another screen
    // since this layout was last on it.
    placeSlots(gm, gm.GameCardPosition, isLeft);
    if (mirrored) leftHandOperations(gm);
}

void LayoutModeCore::CheckForOpeningCards(gameManagerScript& gm, int cardPosition) const {
    for (int c : layout_.table.turnsOver(gm.topCardsOpenStatus, cardPosition)) {
        gm.CardTurnOver(gm.GetCardValueWithPosition(c), c);
    }
}

void LayoutModeCore::checkForClosingCards(gameManagerScript& gm, int cardPosition) const {
    for (int c : layout_.table.turnsOver(gm.topCardsOpenStatus, cardPosition)) {
        gm.CardTurnOverInverse(gm.GetCardValueWithPosition(c), c);
    }
}

engine::Routine LayoutModeCore::moveAssignTheCards(gameManagerScript& gm) const {
    engine::Engine& engine = gm.host();
    const layouts::DealParameters& deal = layout_.deal;
    const int stockStart = layout_.cardTurnCheck();
    co_await engine::Engine::wait(engine.paced(deal.waitBeforeFirstCard));
    gm.playAids->muteEffects(true);
    // The flights overlap; nothing waits for them to end.
    for (int i = 0; i < kOpenPile + 1; ++i) {
        cardPrefabScript* card = gm.cards[i];
        engine.tweener.move(card->object(), gm.GameCardPosition[i]->worldPosition(),
                            deal.cardFlight);
        card->setCardPosition(i);
        card->CARDP = i;
        if (i >= stockStart && i <= kStockTop) {
            gm.deal.laidOnStock(i);
            if (deal.logsStockCards) {
                engine.log.info("sideCArdValue::" + std::to_string(card->cardValue()));
            }
        }
        co_await engine::Engine::wait(engine.paced(deal.waitAfterEachCard));
    }
    // The second effect source is silenced while the cards turn (there is no
    // separate object to switch off for a source here; stopping it is the same).
    // Without a wait per card, the cards turn in the same step as the open pile.
    if (deal.switchesOffEffectSource2) gm.playAids->stopSecondEffectChannel();
    for (int i : layout_.table.uncovered()) {
        cardPrefabScript* card = gm.cards[i];
        gm.CardTurnOver(card->cardValue(), i);
        card->setCardPosition(i);
        // A card turned together with the next one takes clicks once its flip shows it.
        if (deal.turnsWithNext == i) continue;
        card->button().setEnabled(true);
        if (deal.waitAfterEachFaceUp) {
            co_await engine::Engine::wait(engine.paced(*deal.waitAfterEachFaceUp));
        }
    }
    // The hand-over, all in one step.
    cardPrefabScript* openCard = gm.cards[kOpenPile];
    gm.CardTurnOver(openCard->cardValue(), kOpenPile);
    openCard->setCardPosition(kOpenPile);
    gm.cards[kStockTop]->button().setEnabled(true);
    std::vector<int> order;
    for (const cardPrefabScript* card : gm.cards) order.push_back(card->cardValue());
    gm.deal.handOver(std::move(order));
    gm.pressLog.begin(engine.clock.time());
    gm.gameScreens->EnableCanvas();
    gm.gameTempValueSave.saveValue = 1;
    gm.gameTempValueSave.layout = layout_.number;
    gm.playAids->initIdleHint();
    gm.gameScreens->showLayoutName(layout_.number);
    gm.playAids->muteEffects(false);
    assert(gm.deal.placementProblem().empty() && "a dealt deal is 52 cards in 52 places");
}

void LayoutModeCore::placeSlots(gameManagerScript& gm, std::vector<engine::SceneObject*>& slots,
                                bool isLeft) const {
    const layouts::Arrangement& arrangement = gm.tableArrangement();
    const layouts::LayoutGeometry::Slots placed = layout_.geometry.slotsFor(arrangement, isLeft);
    for (std::size_t s = 0; s < slots.size() && s < placed.size(); ++s) {
        if (slots[s] != nullptr) slots[s]->setLocalPosition(placed[s]);
    }
    // The flights end on the open pile, which changes sides with the hand mode.
    engine::SceneObject* parent = gm.cardSpinScript->cardMoverParent[layout_.number];
    if (parent == nullptr) return;
    const std::vector<std::vector<engine::Vec2>> paths =
        layouts::flightPaths(layout_, arrangement, isLeft);
    for (std::size_t k = 0; k < paths.size() && k < parent->childCount(); ++k) {
        engine::SceneObject& path = parent->child(k);
        for (std::size_t i = 0; i < paths[k].size() && i < path.childCount(); ++i) {
            path.child(i).setLocalPosition(paths[k][i]);
        }
    }
}

void LayoutModeCore::LeftHandMode(gameManagerScript& gm, bool& isLeft, int val) const {
    isLeft = val == 1;
    placeSlots(gm, gm.GameCardPosition, isLeft);
    gm.layStock(kStockTop);
    gm.cardSpinScript->positionSetter();
    leftHandOperations(gm);
}

void LayoutModeCore::leftHandOperations(gameManagerScript& gm) const {
    // The draw-a-card hint changes sides together with the stock and the open pile.
    engine::SceneObject& hint = gm.gameScreens->hintDrawCard();
    const engine::Vec2 p = hint.worldPosition();
    hint.setWorldPosition({-p.x, p.y});
}
