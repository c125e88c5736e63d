#pragma once
// The lists of one deal and the only code that changes them: where each card position is
// (the layout, the stock, the open pile), which layout cards are face up, which card plays
// are judged against. Every change is one of the transactions below, named after what
// happens on the table; everyone else reads the lists. The saved-deal check and the tests
// ask it whether the lists still describe one table.
//
// Positions: 0 .. cardTurnCheck-1 are layout cards, cardTurnCheck .. 50 the stock (its
// top last in SideCardList), 51 the first open-pile card, never in UndoList.

#include <string>
#include <utility>
#include <vector>

class DealState {
  public:
    /// The deal as plain data: what a save keeps of it and a restore takes back.
    struct Lists {
        /// Values of the face-up layout cards still in the layout, most recently turned last.
        std::vector<int> OpenCardList;
        /// The stock: positions, bottom first, top last.
        std::vector<int> SideCardList;
        /// Positions played or drawn to the open pile, oldest first; empty: 51 is the top.
        std::vector<int> UndoList;
        /// Per layout position: 1 once its card has left the layout.
        std::vector<int> topCardsOpenStatus;
        /// Entry p is the value at position p; empty until the deal is handed over.
        std::vector<int> cardPositionSave;
        /// The value plays are judged against: the open pile's top, except while a drawn
        /// card is still flying (the top changes when it lands).
        int lastCardVAlue = 0;
        /// Layout cards on the open pile; the deal is won at cardTurnCheck.
        int winCheckCounter = 0;
        /// Number of layout cards of the layout.
        int cardTurnCheck = 0;
    };

    const Lists& lists() const { return lists_; }

    // ---- what the table shows ----------------------------------------------------
    /// Position of the open pile's top card: the last of UndoList, else 51.
    int openPileTop() const;
    /// Position of the card just below the top (UndoList must not be empty).
    int belowOpenPileTop() const;
    /// Position of card value `value`, or -1 when the deal has no such card.
    int positionOf(int value) const;
    /// The face-up layout cards that may go onto `lastCardVAlue`, as positions in
    /// OpenCardList order.
    std::vector<int> playablePositions() const { return playablePositions(lists_.lastCardVAlue); }
    /// The same for a top card of value `topValue`.
    std::vector<int> playablePositions(int topValue) const;
    /// Every layout card is on the open pile.
    bool cleared() const { return lists_.winCheckCounter >= lists_.cardTurnCheck; }

    // ---- the transactions ------------------------------------------------------------
    // A deal: begun, its stock laid card by card while the cards fly to their slots, and
    // whole once handed over to the player.
    /// A new deal of a layout of `layoutCards` cards: nothing laid out, nothing played;
    /// `lastCardVAlue` stays the old top until the hand-over.
    void beginDeal(int layoutCards);
    /// The stock card at `position` has been laid on the stock, on top.
    void laidOnStock(int position);
    /// The deal is the player's: `order` (entry p: the value at position p) is the deal
    /// order, and the first open card is the top.
    void handOver(std::vector<int> order);

    /// A layout card turned face up (joins OpenCardList) or face down (leaves it).
    void turnedFaceUp(int value);
    void turnedFaceDown(int value);

    // A play: the card leaves the layout, then becomes the open pile's top at once (its
    // flight changes nothing here).
    /// The layout card at `position` leaves the layout: played, no longer face up.
    void playFromLayout(int position);
    /// The card just played from `position` is the top.
    void playToPile(int position);

    /// A draw: the stock's top card goes onto the open pile; its position.
    int draw();
    /// The drawn card at `position` has landed: it becomes the top unless a card played
    /// during its flight already lies on it.
    void drawLanded(int position);

    // An undo: the card is back in its place at once, and leaves the open pile when it
    // has flown back there.
    /// Undo of a draw: the card at `position` is the stock's top again.
    void returnToStock(int position);
    /// Undo of a play: the layout card at `position` is unplayed and face up again.
    void returnToLayout(int position);
    /// An undone card has arrived back: it leaves the pile (its entry is the last) and the
    /// card below becomes the top.
    void takenBack(int position);

    /// A saved deal is the deal, as it stands in `lists`.
    void restore(Lists lists) { lists_ = std::move(lists); }

    // ---- the invariant --------------------------------------------------------------
    /// Empty when every position 0-51 lies in exactly one place (the layout while its
    /// status is 0, the stock, the open pile), the stock holds only stock positions, the
    /// played status and count match the layout cards on the pile, and the deal order is
    /// the whole deck; otherwise one short phrase saying what is wrong.
    std::string placementProblem() const;

  private:
    Lists lists_;
};
