/*
 * Takes back the most recent move by flying one card home, in two stages split by an awaited
 * tween. A press reads the last position in the controller's `UndoList` and starts one of two
 * routines on the controller's object. Each routine first registers the flight and charges the
 * score, then updates the deal and move count, and only after landing drops the undo entry.
 * `Start` has to run first, because it ties the button to the motion tracker's flight count.
 */
#include "aids/undoScript.h"

#include "aids/AudioManager.h"
#include "aids/ScoreManager.h"
#include "controller/LayoutModes.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "records/GameValues.h"
#include "rules/CardPositions.h"
#include "rules/DealState.h"
#include "rules/MotionTracker.h"

namespace {

constexpr double kDrawBackSeconds = 0.2;
constexpr double kPlayBackSeconds = 0.1;

engine::SceneObject& cardAt(gameManagerScript& gm, int position) {
    return gm.cards.at(position)->object();
}

engine::Vec2 slot(gameManagerScript& gm, int position) {
    return gm.GameCardPosition.at(position)->worldPosition();
}

}  // namespace

void undoScript::undoButtonFunction() {
    gameManagerScript& gm = *managerScript;
    if (gm.UndoList.empty()) return;
    const int position = gm.UndoList.back();
    const int value = gm.GetCardValueWithPosition(position);
    if (gameValues->Sound == 1) audio->playEffect(SoundEffect::undoSound);
    // The same test as `position >= cardTurnCheck`: if `cardTurnCheck` were 28, position 27 would
    // be a played card and 28 a drawn one.
    if (position > gm.cardTurnCheck - 1) {
        gm.host().start(&gm.self(), undoSideCardFunction(value, position));
    } else {
        gm.host().start(&gm.self(), undoTopCardFunction(position));
    }
}

int undoScript::undoCounter() const {
    return managerScript->motion.flights();
}

void undoScript::Start() {
    // The callback keeps `this`, so this object must outlive the tracker's use of it.
    managerScript->motion.onFlightsChanged = [this](bool flying) { setUndoButton(!flying); };
    engine::Button& button = UndoButton->addButton();
    button.waitWhile(
        [this, &button] { return managerScript->motion.flights() > 0 && button.enabled(); });
}

void undoScript::beginUndo(int position, bool isTopCard) {
    managerScript->motion.start(position, MotionTracker::Motion::undoFlight);
    managerScript->notePress(engine::Press::kUndo);
    score->undoDecrementor(isTopCard);
}

engine::Routine undoScript::undoSideCardFunction(int value, int position) {
    gameManagerScript& gm = *managerScript;
    beginUndo(position, false);

    engine::SceneObject& card = cardAt(gm, position);
    card.setSiblingIndex(position);
    // The list may be empty, and `back()` needs at least one entry.
    if (!gm.SideCardList.empty()) gm.cards.at(gm.SideCardList.back())->button().setEnabled(false);

    // Shift the stock down one slot so that the card comes back on top at 50.
    gm.layStock(kStockTop - 1);
    gm.deal.returnToStock(position);

    gm.cardEnable();
    gm.cards.at(position)->button().setEnabled(true);
    moveScriptReference->decrementMoves();

    // The flight starts before the turn-over and is awaited after it, so the two overlap.
    const engine::TweenHandle flight =
        gm.host().tweener.move(card, slot(gm, kStockTop), kDrawBackSeconds);
    gm.CardTurnOverInverse(value, position);
    co_await flight;
    finishUndo(position);
}

engine::Routine undoScript::undoTopCardFunction(int position) {
    gameManagerScript& gm = *managerScript;
    beginUndo(position, true);

    gm.deal.returnToLayout(position);
    gm.cardEnable();
    // The current layout covers again the cards that clearing `position` uncovered.
    LayoutModes::with(gm, gameValues->layout,
                      [position](auto& mode, auto&) { mode.checkForClosingCards(position); });
    moveScriptReference->decrementMoves();

    engine::SceneObject& card = cardAt(gm, position);
    // Last sibling keeps the card in front while it flies; after landing it returns to the sibling
    // index of its position.
    card.setAsLastSibling();
    co_await gm.host().tweener.move(card, slot(gm, position), kPlayBackSeconds);
    card.setSiblingIndex(position);
    // Unlike a drawn card, a played one takes presses again only once it has landed.
    gm.cards.at(position)->button().setEnabled(true);
    finishUndo(position);
}

void undoScript::setUndoButton(bool on) {
    UndoButton->addButton().setInteractable(on);
}

void undoScript::finishUndo(int position) {
    gameManagerScript& gm = *managerScript;
    // The entry goes before the flight ends, since ending the last flight turns Undo back on and a
    // waiting press must not find this card again.
    gm.deal.takenBack(position);
    gm.motion.end(position, MotionTracker::Motion::undoFlight);
}
