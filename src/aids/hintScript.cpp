#include "aids/hintScript.h"

#include <cstddef>
#include <utility>

#include "controller/DealReview.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "rules/CardPositions.h"
#include "rules/DealState.h"
#include "screens/downHudReference.h"
#include "screens/popUpsHandler.h"

namespace {

constexpr double kFlightSeconds = 0.5;
constexpr double kStepSeconds = 0.6;    // a little longer than the flight: it rests on the pile
constexpr double kNoticeSeconds = 3.5;  // long enough to read two lines

}  // namespace

void hintScript::Start() {
    hintCover->addButton().addListener([this] { hintCoverButton(); });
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
    if (hintCover->activeSelf()) {
        hintCoverButton();
        return;
    }
    gameManagerScript& gm = *managerScript;
    hintEnumerator.stop();
    hintEnumerator = gm.host().start(&gm.self(), hintMoveCards());
}

void hintScript::hintCoverButton() {
    hintEnumerator.stop();
    parkHintObject();
    hintObject->setActive(false);
    if (hintNotice) hintNotice->setActive(false);
    hintCover->setActive(false);
}

std::string hintScript::noWinText(std::optional<int> undos) {
    if (!undos) return "This deal cannot be won.";
    const std::string moves = *undos == 1 ? "1 move" : std::to_string(*undos) + " moves";
    return "No winning line from here.\nUndo " + moves + " to get back on one.";
}

engine::Routine hintScript::hintMoveCards() {
    gameManagerScript& gm = *managerScript;
    // The hint judges the table at rest: a card still flying may change the top, and a
    // card still turning over is not yet among the cards that can be played.
    while (!gm.motion.settled()) co_await engine::Engine::wait(0);
    // A table taken back or shown by the lose panel is not the player's to be hinted.
    if (gm.review.busy()) co_return;
    DealReview::Advice advice;
    if (gm.review.winningHints()) {
        gm.review.startAdvice();
        for (;;) {
            if (std::optional<DealReview::Advice> answer = gm.review.advice()) {
                advice = *answer;
                break;
            }
            co_await engine::Engine::wait(0);
        }
        // A move made while the solver thought is a new table: the ordinary hint for it.
        while (!gm.motion.settled()) co_await engine::Engine::wait(0);
    }
    using Kind = DealReview::Advice::Kind;
    if (advice.kind == Kind::draw) {
        popUpHandlerScript->hintDrawCardDisplay();
        co_return;
    }
    if ((advice.kind == Kind::undo || advice.kind == Kind::neverWinnable) && hintNotice) {
        hintNotice->text()->setText(
            noWinText(advice.kind == Kind::undo ? std::optional<int>(advice.undos) : std::nullopt));
        hintCover->setActive(true);
        hintNotice->setActive(true);
        co_await engine::Wait{kNoticeSeconds};
        hintNotice->setActive(false);
        hintCover->setActive(false);
        co_return;
    }
    const std::vector<int> positions =
        advice.kind == Kind::play ? std::vector<int>{advice.position} : gm.deal.playablePositions();
    gm.hintList.clear();
    for (int p : positions) gm.hintList.push_back(gm.cardPositionSave[p]);
    if (positions.empty()) {
        popUpHandlerScript->hintDrawCardDisplay();
        co_return;
    }
    hintCover->setActive(true);
    for (std::size_t i = 0; i < gm.hintList.size() && i < positions.size(); ++i) {
        engine::SceneObject& hint = *hintObject;
        hint.setActive(true);
        hint.setParent(gm.CardParent, false);
        hint.setAsLastSibling();
        hint.setLocalRotation(0);
        hint.setLocalScale({1, 1});
        hint.setWorldPosition(gm.cards.at(positions[i])->object().worldPosition());
        // Without a face (a face set the game does not have) the copy keeps its last one
        // rather than stopping the hint.
        if (engine::PicturePtr face = gm.facePicture(gm.hintList[i]); face && hint.image())
            hint.image()->setPicture(std::move(face));
        gm.host().tweener.move(hint, gm.GameCardPosition.at(kOpenPile)->worldPosition(),
                               kFlightSeconds);
        co_await engine::Wait{kStepSeconds};
        hint.setActive(false);
    }
    parkHintObject();
    hintCover->setActive(false);
    gm.downHudScript->HintButton->addButton().setInteractable(true);
}

void hintScript::parkHintObject() {
    // The flight may still be running after a cancel; it must not carry the hidden
    // picture off to the pile later.
    managerScript->host().tweener.cancelAll(*hintObject);
    hintObject->setParent(managerScript->hintParent, false);
}
