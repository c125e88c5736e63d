// The table's arrangement: where the slots of every layout lie for the orientation and
// the screen at hand, and the cards of the deal in play following them.

#include "controller/DealReview.h"
#include "controller/LayoutModes.h"
#include "controller/cardPrefabScript.h"
#include "controller/cardSpinMover.h"
#include "controller/gameManagerScript.h"
#include "platform/SceneObject.h"
#include "records/GameValues.h"
#include "rules/CardPositions.h"
#include "rules/DealState.h"
#include "rules/LayoutCatalog.h"

void gameManagerScript::arrangeTable(const layouts::Arrangement& arrangement) {
    if (arrangement != arrangement_) {
        arrangement_ = arrangement;
        for (LayoutComponent* mode : LayoutModes::all(*this)) {
            if (mode != nullptr && mode->GameManager != nullptr) mode->placeSlots();
        }
        if (cardSpinScript) cardSpinScript->positionSetter();
        const layouts::LayoutData* layout = layouts::layoutByNumber(gameTempValueSave.layout);
        if (cardPrefab) {
            cardPrefab->setLocalPosition(
                (layout ? *layout : layouts::tripeaksLayout()).geometry.deckPointFor(arrangement));
        }
        cardsOffSlots_ = true;
    }
    // Cards in flight or shaking land where they set off for, or shake about where they
    // were: the table waits for them, and a deal being dealt or gathered is left alone.
    const bool inPlay = (gameTempValueSave.saveValue == 1 || review.busy()) &&
                        !cardPositionSave.empty() && !dealing_.running() && !winShow_.running();
    if (cardsOffSlots_ && inPlay && motion.flights() == 0 &&
        motion.count(MotionTracker::Motion::shake) == 0) {
        layCardsOnSlots();
        cardsOffSlots_ = false;
    }
}

void gameManagerScript::layCardsOnSlots() {
    for (int p = 0; p < cardTurnCheck; ++p) {
        if (topCardsOpenStatus[p] == 0) {
            cards[p]->object().setWorldPosition(GameCardPosition[p]->worldPosition());
        }
    }
    layStock(kStockTop);
    const engine::Vec2 openPile = GameCardPosition[kOpenPile]->worldPosition();
    cards[kOpenPile]->object().setWorldPosition(openPile);
    for (int p : UndoList) cards[p]->object().setWorldPosition(openPile);
}
