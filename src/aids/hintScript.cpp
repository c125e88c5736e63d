#include "aids/hintScript.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "screens/downHudReference.h"
#include "screens/popUpsHandler.h"

namespace {

constexpr int kNotPlayable = 13;
constexpr int kOpenPile = 51;
constexpr double kFlightSeconds = 0.5;
constexpr double kStepSeconds = 0.6;  // a little longer than the flight: it rests on the pile

// The selected face of `value`; empty when the record names a face set the game does
// not have (the picture then keeps its last face rather than stopping the hint).
engine::PicturePtr facePicture(const gameManagerScript& gm, int value) {
    const int set = gm.gameTempValueSave.CardFrontValue;
    if (set < 0 || set >= static_cast<int>(gm.cardsFace.size())) return nullptr;
    const auto& faces = gm.cardsFace[set].card;
    return value >= 0 && value < static_cast<int>(faces.size()) ? faces[value] : nullptr;
}

}  // namespace

void hintScript::Start() {
    if (hintCover && hintCover->button())
        hintCover->button()->addListener([this] { hintCoverButton(); });
    if (!managerScript || !managerScript->cardPrefab) return;
    gameManagerScript& gm = *managerScript;
    engine::SceneObject& copy = gm.host().scene.clone(*gm.cardPrefab, gm.hintParent);
    copy.name = "hintObject";
    copy.setWorldPosition(gm.self().worldPosition());
    // The copy only shows the way; it must never take a press meant for a card.
    if (copy.button()) copy.button()->setEnabled(false);
    copy.setActive(false);
    hintObject = &copy;
}

void hintScript::hintButtonFunction() {
    if (hintCover && hintCover->activeSelf()) {
        hintCoverButton();
        return;
    }
    if (!managerScript) return;
    gameManagerScript& gm = *managerScript;
    gm.hintList.clear();
    std::vector<int> positions;
    for (int value : gm.OpenCardList) {
        if (gm.checkForPossibleMove(value) == kNotPlayable) continue;
        auto at = std::find(gm.cardPositionSave.begin(), gm.cardPositionSave.end(), value);
        if (at == gm.cardPositionSave.end()) continue;
        gm.hintList.push_back(value);
        positions.push_back(static_cast<int>(at - gm.cardPositionSave.begin()));
    }
    if (positions.empty()) {
        if (popUpHandlerScript) popUpHandlerScript->hintDrawCardDisplay();
        return;
    }
    hintEnumerator = gm.host().start(&gm.self(), hintMoveCards(std::move(positions)));
}

void hintScript::hintCoverButton() {
    hintEnumerator.stop();
    parkHintObject();
    if (hintObject) hintObject->setActive(false);
    if (hintCover) hintCover->setActive(false);
}

engine::Routine hintScript::hintMoveCards(std::vector<int> positions) {
    gameManagerScript& gm = *managerScript;
    if (hintCover) hintCover->setActive(true);
    for (std::size_t i = 0; i < gm.hintList.size() && i < positions.size() && hintObject; ++i) {
        engine::SceneObject& hint = *hintObject;
        hint.setActive(true);
        hint.setParent(gm.CardParent, false);
        hint.setAsLastSibling();
        hint.setLocalRotation(0);
        hint.setLocalScale({1, 1});
        hint.setWorldPosition(gm.cards.at(positions[i])->object().worldPosition());
        if (engine::PicturePtr face = facePicture(gm, gm.hintList[i]); face && hint.image())
            hint.image()->setPicture(std::move(face));
        gm.host().tweener.move(hint, gm.GameCardPosition.at(kOpenPile)->worldPosition(),
                               kFlightSeconds);
        co_await engine::Wait{kStepSeconds};
        hint.setActive(false);
    }
    parkHintObject();
    if (hintCover) hintCover->setActive(false);
    if (gm.downHudScript && gm.downHudScript->HintButton && gm.downHudScript->HintButton->button())
        gm.downHudScript->HintButton->button()->setInteractable(true);
}

void hintScript::parkHintObject() {
    if (!hintObject || !managerScript) return;
    // The flight may still be running after a cancel; it must not carry the hidden
    // picture off to the pile later.
    managerScript->host().tweener.cancelAll(*hintObject);
    hintObject->setParent(managerScript->hintParent, false);
}
