#pragma once
// The component on each of the 52 card objects: holds the card's value and position
// and turns a press of the card's button into the controller's card click.

#include "controller/ICardDetails.h"

namespace engine {
class SceneObject;
class Button;
}  // namespace engine
class gameManagerScript;

class cardPrefabScript : public ICardDetails {
  public:
    /// `card` is the card object this component sits on (it carries an image and a
    /// button); it must outlive the component.
    explicit cardPrefabScript(engine::SceneObject& card) : card_(card) {}

    /// The controller, taken when the card starts.
    gameManagerScript* gameManagerScriptReference = nullptr;
    /// Mirror of the value, written on resume only; nothing reads it.
    int CARDV = 0;
    /// Mirror of the position, written whenever a deal or resume assigns positions.
    int CARDP = 0;

    /// The card starts: keeps `controller` and registers the click handler that calls
    /// its `CardClickedTrigger(cardValue, cardPosition)`, and the controller's
    /// `cardPressWaits` as the wait of a press on the card.
    void Start(gameManagerScript& controller);

    int cardValue() const override { return cardValue_; }
    void setCardValue(int value) override { cardValue_ = value; }
    int cardPosition() const override { return cardPosition_; }
    void setCardPosition(int position) override { cardPosition_ = position; }

    /// The card object.
    engine::SceneObject& object() const { return card_; }
    /// The card's button (every card object carries one).
    engine::Button& button() const;

  private:
    engine::SceneObject& card_;
    int cardValue_ = 0;
    int cardPosition_ = 0;
};
