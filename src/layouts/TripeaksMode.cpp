/*
 * Deals a 52-card layout, turns its cards over as plays are made or undone, and mirrors the stock
 * side for left-handed play. Which cards turn, and the deal's timing, come from the layout data;
 * the cards, open flags and saved deal live in the controller, so GameManager must be set before
 * use. Card i goes to slot i, with the stock's top at 50 and the open pile at 51. Mirroring is a
 * plain sign flip, so isLeft has to change together with it.
 */
#include "layouts/TripeaksMode.h"

#include <span>

#include "aids/AudioManager.h"
#include "aids/AutoHintScript.h"
#include "controller/cardPrefabScript.h"
#include "controller/cardSpinMover.h"
#include "controller/gameManagerScript.h"
#include "layouts/FlightPaths.h"
#include "layouts/LayoutCatalog.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "screens/canvasReferences.h"
#include "screens/popUpsHandler.h"

namespace {

constexpr int kLayoutNumber = 0;
constexpr int kStockTop = 50;
constexpr int kOpenPile = 51;

const layouts::LayoutData& data() {
    return layouts::tripeaksLayout();
}

}  // namespace

void TripeaksMode::InitialSetup(int value) {
    // Acts only when value disagrees with isLeft: a 1 while already left-handed is skipped,
    // because a second flip would undo the first.
    if ((value == 1 && !isLeft) || (value == 0 && isLeft)) {
        mirrorSlots();
        isLeft = value == 1;
        relayFlightPaths();
        leftHandOperations(value);
    }
}

void TripeaksMode::CheckForOpeningCards(int cardPosition) {
    gameManagerScript& gm = *GameManager;
    for (int c : data().table.openCards(std::span<int>(gm.topCardsOpenStatus), cardPosition)) {
        gm.CardTurnOver(gm.GetCardValueWithPosition(c), c);
    }
}

void TripeaksMode::checkForClosingCards(int cardPosition) {
    gameManagerScript& gm = *GameManager;
    for (int c : data().table.closeCards(std::span<int>(gm.topCardsOpenStatus), cardPosition)) {
        gm.CardTurnOverInverse(gm.GetCardValueWithPosition(c), c);
    }
}

engine::Routine TripeaksMode::moveAssignTheCards() {
    gameManagerScript& gm = *GameManager;
    const layouts::DealParameters& deal = data().deal;
    const int stockStart = data().cardTurnCheck();
    AudioManager* audio = gm.AudioManagerScript;
    // 1., 2.
    co_await engine::Engine::wait(deal.waitBeforeFirstCard);
    audio->MuteSoundEffect(true);
    // 3. The flights overlap; nothing waits for them to end.
    for (int i = 0; i < kOpenPile + 1; ++i) {
        cardPrefabScript* card = gm.cards[i];
        engine_.tweener.move(card->object(), gm.GameCardPosition[i]->worldPosition(),
                             deal.cardFlight);
        card->setCardPosition(i);
        card->CARDP = i;
        // Stock positions are appended in rising order, so the last entry is the top card at 50;
        // LeftHandMode relies on that order.
        if (i >= stockStart && i <= kStockTop) gm.SideCardList.push_back(i);
        co_await engine::Engine::wait(deal.waitAfterEachCard);
    }
    // 4., 5. The second effect source is silenced while the base turns (there is no
    //        separate object to switch off for a source here; stopping it is the same).
    if (deal.switchesOffEffectSource2 && audio->EffectSource2) audio->EffectSource2->stop();
    for (int i : data().table.uncovered()) {
        cardPrefabScript* card = gm.cards[i];
        gm.CardTurnOver(card->cardValue(), i);
        card->setCardPosition(i);
        card->button().setEnabled(true);
        co_await engine::Engine::wait(deal.waitAfterEachFaceUp.value_or(0));
    }
    // 6. The hand-over, all in one step.
    cardPrefabScript* openCard = gm.cards[kOpenPile];
    gm.CardTurnOver(openCard->cardValue(), kOpenPile);
    openCard->setCardPosition(kOpenPile);
    gm.lastCardVAlue = openCard->cardValue();
    gm.cards[kStockTop]->button().setEnabled(true);
    for (cardPrefabScript* card : gm.cards) gm.cardPositionSave.push_back(card->cardValue());
    gm.canvasReferenceScript->EnableCanvas();
    gm.gameTempValueSave.saveValue = 1;
    gm.gameTempValueSave.layout = kLayoutNumber;
    gm.AutoHintScriptRef->Init();
    // (The layout-name banner comes with the layout picker.)
    audio->MuteSoundEffect(false);
}

void TripeaksMode::mirrorSlots() {
    // Runs from the first stock slot through the open pile; the layout slots before it stay put.
    // An x of 3 becomes -3, and a second call brings back 3.
    for (int s = data().cardTurnCheck(); s < static_cast<int>(GameManager->GameCardPosition.size());
         ++s) {
        engine::SceneObject* slot = GameManager->GameCardPosition[s];
        const engine::Vec2 p = slot->localPosition();
        slot->setLocalPosition({-p.x, p.y});
    }
}

void TripeaksMode::relayFlightPaths() {
    // The flights end on the open pile, which changes sides with the hand mode.
    engine::SceneObject* parent = GameManager->cardSpinScript->cardMoverParent[kLayoutNumber];
    if (parent == nullptr) return;
    const std::vector<std::vector<engine::Vec2>> paths =
        layouts::flightPaths(kLayoutNumber, isLeft);
    // The smaller count wins at both levels, so surplus paths or child objects are left alone.
    for (std::size_t k = 0; k < paths.size() && k < parent->childCount(); ++k) {
        engine::SceneObject& path = parent->child(k);
        for (std::size_t i = 0; i < paths[k].size() && i < path.childCount(); ++i) {
            path.child(i).setLocalPosition(paths[k][i]);
        }
    }
}

void TripeaksMode::LeftHandMode(int val) {
    gameManagerScript& gm = *GameManager;
    // Flips without comparing val to isLeft, so call this only on a real change of hand. The slots
    // go first because the loop below copies their new positions.
    mirrorSlots();
    const int n = static_cast<int>(gm.SideCardList.size());
    for (int i = 0; i < n; ++i) {
        // Fills the slots from the top down, whatever has been drawn: with 28, 29, 30 left in the
        // list, card 30 goes to slot 50, 29 to 49 and 28 to 48.
        engine::SceneObject& card = gm.cards[gm.SideCardList[n - 1 - i]]->object();
        card.setLocalPosition(gm.GameCardPosition[kStockTop - i]->localPosition());
    }
    // Set before relayFlightPaths, which picks the paths by this flag.
    isLeft = val == 1;
    relayFlightPaths();
    gm.cardSpinScript->positionSetter();
    leftHandOperations(val);
}

void TripeaksMode::leftHandOperations(int) {
    engine::SceneObject* hint = GameManager->popUpsHandlerScript->hintDrawCard;
    if (hint == nullptr) return;
    const engine::Vec2 p = hint->worldPosition();
    hint->setWorldPosition({-p.x, p.y});
}
