// Card play: the click entry, playing a layout card, drawing from the stock, the
// flips, the two shakes, hiding buried open-pile cards and the rising notes.

#include <algorithm>
#include <array>

#include "controller/LayoutModes.h"
#include "controller/PlayAids.h"
#include "controller/cardPrefabScript.h"
#include "controller/cardSpinMover.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "records/PressLog.h"
#include "rules/CardPositions.h"
#include "rules/DealState.h"
#include "rules/PlayRule.h"

namespace {

constexpr double kFlipHalf = 0.05;
constexpr double kDrawFlight = 0.2;
constexpr double kHideDelay = 0.2;

// The refused-card shake: a quick turn to 30 degrees, then back and forth to rest.
constexpr double kShakeFirst = 0.01;
constexpr double kShakeStep = 0.1;
constexpr std::array<float, 6> kShakeAngles{-30, 10, -10, 5, -5, 0};
// The passed-over nudge: relative x steps that add up to nothing.
constexpr std::array<float, 6> kNudgeSteps{30, -30, 10, -10, 5, -5};

// Seconds until the note run starts again from the first note, by the new count.
double noteWindow(int count) {
    constexpr std::array<double, 13> windows{1, 8, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2};
    return count >= 1 && count <= 12 ? windows[count] : 1;
}

// A card on its way to the open pile takes no press again; while it flies, a press goes
// through it to the card beneath (the one it uncovered, the stock's new top).
void letPressesThrough(cardPrefabScript& card, bool through) {
    card.object().addImage().raycastTarget = !through;
}

}  // namespace

void gameManagerScript::CardClickedTrigger(int cardValue, int cardPosition) {
    // Clicks are ignored until the deal routine has handed the table over (and again
    // once a deal has ended). During the face-up phase the routine has already enabled
    // some base cards, but the open pile's card is not turned yet and the routine's last
    // step sets the top card and the stock's button unconditionally; taking no clicks
    // until then keeps that hand-over right. After the end of a deal the stock's top is
    // still enabled until the table is cleared, and a draw then would disturb the
    // gathering of the stock.
    if (gameTempValueSave.saveValue != 1) return;
    pressCard(cardValue, cardPosition);
}

void gameManagerScript::pressForShow(int cardPosition) {
    if (cardPosition < 0 || cardPosition >= static_cast<int>(cards.size())) return;
    pressCard(GetCardValueWithPosition(cardPosition), cardPosition);
}

void gameManagerScript::pressCard(int cardValue, int cardPosition) {
    // An undo lands by taking the last entry off UndoList and setting the top card from
    // what is left; a card played or drawn while the undone card is still flying back
    // would be that last entry instead, and the lists would no longer describe the
    // table. So a press made while an undo is under way waits until it has landed
    // (cardPressWaits), and none is taken here meanwhile.
    if (motion.count(MotionTracker::Motion::undoFlight) > 0) return;
    playAids->ResetAutomaticHint();
    if (cardPosition >= cardTurnCheck) {
        if (gameTempValueSave.Sound == 1) playAids->playEffect(SoundEffect::cardSound);
        engine_.start(&self_, sideCardIdentification(cardValue, cardPosition));
        return;
    }
    if (checkForPossibleMove(cardValue) != PlayRule::kNotPlayable) {
        topCardProcessing(cardValue, cardPosition);
        return;
    }
    if (gameTempValueSave.Sound == 1) playAids->playEffect(SoundEffect::cardError);
    engine_.start(&self_, shakeCard(cardPosition));
}

bool gameManagerScript::cardPressWaits(int cardPosition) const {
    using Motion = MotionTracker::Motion;
    if (gameTempValueSave.saveValue != 1 || cardPosition < 0 ||
        cardPosition >= static_cast<int>(cards.size()))
        return false;
    const cardPrefabScript& card = *cards[cardPosition];
    const bool layoutCard = cardPosition < cardTurnCheck;
    // Up to its midpoint a flip leaves a card turning face up out of the face-up cards.
    const bool turningUp =
        layoutCard && motion.moving(cardPosition, Motion::flipToMidpoint) &&
        std::find(OpenCardList.begin(), OpenCardList.end(), card.cardValue()) == OpenCardList.end();
    const bool comingBack = motion.moving(cardPosition, Motion::undoFlight);
    if (!turningUp && !comingBack && !card.button().enabled()) return false;
    return turningUp || motion.count(Motion::undoFlight) > 0 ||
           (layoutCard && _sideCardCounter() > 0);
}

int gameManagerScript::checkForPossibleMove(int cardValue) const {
    return PlayRule::playableRank(cardValue, lastCardVAlue);
}

void gameManagerScript::topCardProcessing(int cardValue, int cardPosition) {
    engine::SceneObject& card = cards[cardPosition]->object();
    // A passed-over nudge or the tail of the card's flip may still be running; the
    // flight takes the card over from here, so they end now with the card at rest.
    engine_.tweener.cancelAll(card);
    motion.forget(cardPosition);
    nudges_.erase(cardPosition);
    card.setLocalScale({1, 1});
    card.setLocalRotation(0);
    deal.playFromLayout(cardPosition);
    notePress(cardPosition);
    card.setAsLastSibling();
    playAids->CardClickedIncrementScore();
    moveScriptReference->incrementMoves();
    // A line shown on a deal that has ended does not run its clock.
    if (gameTempValueSave.saveValue == 1) playAids->startClockOnMove();
    cards[cardPosition]->button().setEnabled(false);
    LayoutModes::with(*this, gameTempValueSave.layout, [cardPosition](auto& mode, auto&) {
        mode.CheckForOpeningCards(cardPosition);
    });
    int angle = 0;
    if (const std::vector<int>* spins = cardSpinScript->spinValues(gameTempValueSave.layout)) {
        if (cardPosition < static_cast<int>(spins->size())) angle = (*spins)[cardPosition] * -360;
    }
    // The deal is won, and saved, as its last card leaves the layout; the card joins the open
    // pile after that, and then flies there.
    // A line shown on a deal already lost wins nothing.
    if (deal.cleared() && gameTempValueSave.saveValue == 1) youWinFunction();
    const int formerTop = deal.openPileTop();
    deal.playToPile(cardPosition);
    engine_.start(&self_, playFlight(cardPosition, formerTop, cardValue, angle));
}

void gameManagerScript::notePress(int position) {
    pressLog.press(position, engine_.clock.time());
}

engine::Routine gameManagerScript::playFlight(int cardPosition, int formerTop, int cardValue,
                                              int angle) {
    motion.start(cardPosition, MotionTracker::Motion::playFlight);
    letPressesThrough(*cards[cardPosition], true);
    co_await cardSpinScript->moveCard(cardPosition, angle);
    letPressesThrough(*cards[cardPosition], false);
    cardSpinScript->moveCardCallBack(formerTop, cardPosition);
    playAids->ProcessCardValueAndAnimate(cardValue);
    if (mNotesCount > 0) soundCo.stop();
    if (gameTempValueSave.Sound == 1) soundCo = engine_.start(&self_, cardsoundfn());
    // Last, so that the table is complete if this landing brings it to rest (an empty
    // stock is then tested for a loss, unless the layout is cleared).
    motion.end(cardPosition, MotionTracker::Motion::playFlight);
}

engine::Routine gameManagerScript::sideCardIdentification(int cardValue, int cardPosition) {
    cardPrefabScript* drawn = cards[cardPosition];
    drawn->button().setEnabled(false);
    const int formerTop = deal.openPileTop();
    cardPassAway();
    deal.draw();
    notePress(cardPosition);
    motion.start(cardPosition, MotionTracker::Motion::drawFlight);
    letPressesThrough(*drawn, true);
    layStock(kStockTop);
    // The next card can be drawn at once: a quick player's draws fly one after the other.
    if (!SideCardList.empty()) cards[SideCardList.back()]->button().setEnabled(true);
    drawn->object().setAsLastSibling();
    CardTurnOver(cardValue, cardPosition);
    moveScriptReference->incrementMoves();
    if (gameTempValueSave.saveValue == 1) playAids->startClockOnMove();
    co_await engine_.tweener.move(drawn->object(), GameCardPosition[kOpenPile]->worldPosition(),
                                  kDrawFlight);
    letPressesThrough(*drawn, false);
    // A card drawn or played during the flight lies on the drawn card and is the top
    // already; the drawn card must not take its place.
    deal.drawLanded(cardPosition);
    if (IsCardMoving()) {
        std::erase_if(delayedHides_, [](const engine::RoutineHandle& h) { return !h.running(); });
        delayedHides_.push_back(engine_.start(&self_, waitAndDisable(formerTop)));
    } else {
        cards[formerTop]->object().setActive(false);
    }
    drawn->object().setSiblingIndex(cardPosition);
    drawn->button().setEnabled(false);
    // Last, so that the table is complete if this landing brings it to rest (an empty
    // stock is then tested for a loss).
    motion.end(cardPosition, MotionTracker::Motion::drawFlight);
}

void gameManagerScript::cardPassAway() {
    // The card left behind is the pile's top card, also when it is a drawn card still flying.
    const int left = GetCardValueWithPosition(deal.openPileTop());
    for (int position : deal.playablePositions(left)) engine_.start(&self_, shakeCard2(position));
}

engine::Routine gameManagerScript::shakeCard(int cardPos) {
    cardPrefabScript* card = cards[cardPos];
    card->button().setEnabled(false);
    card->object().setAsLastSibling();
    motion.start(cardPos, MotionTracker::Motion::shake);
    engine::TweenHandle shake = engine_.tweener.rotateZ(card->object(), 30, kShakeFirst);
    for (float angle : kShakeAngles) shake.then(angle, kShakeStep);
    co_await shake;
    // An undo may have turned the card face down meanwhile; only a card that is still
    // face up in the layout takes clicks again.
    const bool faceUp = std::find(OpenCardList.begin(), OpenCardList.end(), card->cardValue()) !=
                        OpenCardList.end();
    card->button().setEnabled(faceUp);
    card->object().setSiblingIndex(cardPos);
    motion.end(cardPos, MotionTracker::Motion::shake);
}

engine::Routine gameManagerScript::shakeCard2(int cardPos) {
    engine::SceneObject& object = cards[cardPos]->object();
    // Two draws 0.2 s apart can nudge the same card twice over. Its steps are relative,
    // so an earlier nudge still moving would add its remaining steps to the new one's and
    // leave the card off its slot; the new nudge takes over from the slot instead
    // (cancelling the earlier nudge ends its routine).
    if (auto running = nudges_.find(cardPos); running != nudges_.end()) {
        engine_.tweener.cancel(running->second);
    } else {
        motion.start(cardPos, MotionTracker::Motion::shake);
    }
    object.setWorldPosition(GameCardPosition[cardPos]->worldPosition());
    object.setAsLastSibling();
    // Each step is relative to where the one before it ends.
    float x = object.localPosition().x + kNudgeSteps[0];
    engine::TweenHandle nudge = engine_.tweener.moveLocalX(object, x, kShakeStep);
    for (std::size_t k = 1; k < kNudgeSteps.size(); ++k)
        nudge.then(x += kNudgeSteps[k], kShakeStep);
    nudges_[cardPos] = nudge.id();
    co_await nudge;
    nudges_.erase(cardPos);
    object.setSiblingIndex(cardPos);
    motion.end(cardPos, MotionTracker::Motion::shake);
}

engine::Routine gameManagerScript::flip(int cardPosition, bool faceUp, int cardNumber) {
    using Motion = MotionTracker::Motion;
    cardPrefabScript* card = cards[cardPosition];
    motion.start(cardPosition, Motion::flipToMidpoint);
    co_await engine_.tweener.scaleX(card->object(), 0, kFlipHalf);
    card->object().addImage().setPicture(faceUp ? facePicture(cardNumber) : backPicture());
    if (cardPosition < cardTurnCheck) {
        if (faceUp) {
            deal.turnedFaceUp(cardNumber);
        } else {
            deal.turnedFaceDown(cardNumber);
        }
        card->button().setEnabled(faceUp);
    }
    motion.end(cardPosition, Motion::flipToMidpoint);
    co_await engine_.tweener.scaleX(card->object(), 1, kFlipHalf);
}

void gameManagerScript::CardTurnOver(int cardNumber, int cardPosition) {
    engine_.start(&self_, flip(cardPosition, true, cardNumber));
}

void gameManagerScript::CardTurnOverInverse(int cardNumber, int cardPosition) {
    engine_.start(&self_, flip(cardPosition, false, cardNumber));
}

engine::PicturePtr gameManagerScript::facePicture(int cardValue) const {
    const int set = gameTempValueSave.CardFrontValue;
    if (set < 0 || set >= static_cast<int>(cardsFace.size())) return nullptr;
    const auto& faces = cardsFace[set].card;
    return cardValue >= 0 && cardValue < static_cast<int>(faces.size()) ? faces[cardValue]
                                                                        : nullptr;
}

engine::PicturePtr gameManagerScript::backPicture() const {
    const int back = gameTempValueSave.CardBackValue;
    const auto& backs = cardBack.cardBacks;
    return back >= 0 && back < static_cast<int>(backs.size()) ? backs[back] : nullptr;
}

engine::Routine gameManagerScript::waitAndDisable(int index) {
    co_await engine::Engine::wait(engine_.paced(kHideDelay));
    // The first open card is never in UndoList, and no undo takes it off the pile, so it
    // is always still buried here (left shown, it would lie drawn over the cards above it).
    const bool onPile =
        index == kOpenPile || std::find(UndoList.begin(), UndoList.end(), index) != UndoList.end();
    if (onPile) {
        cards[index]->object().setActive(false);
    }
}

void gameManagerScript::layStock(int topSlot) {
    const int n = static_cast<int>(SideCardList.size());
    for (int j = 0; j < n; ++j) {
        cards[SideCardList[n - 1 - j]]->object().setWorldPosition(
            GameCardPosition[topSlot - j]->worldPosition());
    }
}

void gameManagerScript::cardEnable() {
    cards[deal.belowOpenPileTop()]->object().setActive(true);
}

void gameManagerScript::cardDisable() {
    cards[deal.belowOpenPileTop()]->object().setActive(false);
}

engine::Routine gameManagerScript::cardsoundfn() {
    if (gameTempValueSave.Sound != 1) co_return;
    const int noteCount = playAids->noteCount();
    if (gameTempValueSave.Music == 0 && mNotesCount >= 0 && mNotesCount < noteCount) {
        playAids->playNote(mNotesCount);
    }
    if (mNotesCount < noteCount - 1) ++mNotesCount;
    co_await engine::Engine::wait(noteWindow(mNotesCount));
    mNotesCount = 0;
}
