#pragma once
// What every part of the game may ask of a card object: its value (which card it
// is, 0-51, fixed for the object's life) and its position (which slot of the current
// layout it belongs to, 0-51, reassigned by every deal and resume).

class ICardDetails {
  public:
    virtual ~ICardDetails() = default;

    /// The card value 0-51: rank index = value % 13, suit index = value / 13.
    virtual int cardValue() const = 0;
    virtual void setCardValue(int value) = 0;
    /// The card's position 0-51 in the current deal.
    virtual int cardPosition() const = 0;
    virtual void setCardPosition(int position) = 0;
};
