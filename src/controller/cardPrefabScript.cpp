/*
 * Ties a card's button to the controller; both handlers read the card's value and position when
 * they run, so a new deal can reassign them without registering again.
 */
#include "controller/cardPrefabScript.h"

#include "controller/gameManagerScript.h"
#include "platform/Button.h"
#include "platform/SceneObject.h"

void cardPrefabScript::Start(gameManagerScript& controller) {
    gameManagerScriptReference = &controller;
    button().addListener(
        [this] { gameManagerScriptReference->CardClickedTrigger(cardValue(), cardPosition()); });
    button().waitWhile(
        [this] { return gameManagerScriptReference->cardPressWaits(cardPosition()); });
}

engine::Button& cardPrefabScript::button() const {
    return card_.addButton();
}
