#pragma once
// The lists of one deal and every change made to them, as plain data: where each card
// position is (the layout, the stock, the open pile), which layout cards are face up,
// which card plays are judged against. The controller, undo, the card mover, the hint and
// the resume make their changes here, and the saved-deal check and the tests ask it whether
// the lists still describe one table.
//
// Positions: 0 .. cardTurnCheck-1 are layout cards, cardTurnCheck .. 50 the stock (its
// top last in SideCardList), 51 the first open-pile card, never in UndoList.

#include <string>
#include <vector>

struct DealState {
    /// The stock: positions, bottom first, top last.
    std::vector<int> SideCardList;
    /// Values of the face-up layout cards still in the layout, most recently turned last.
    std::vector<int> OpenCardList;
    /// Positions played or drawn to the open pile, oldest first; empty: 51 is the top.
    std::vector<int> UndoList;
    /// Per layout position: 1 once its card has left the layout.
    std::vector<int> topCardsOpenStatus;
    /// Entry p is the value at position p; filled when the deal is laid out.
    std::vector<int> cardPositionSave;
    /// The value plays are judged against: the open pile's top, except while a drawn card
    /// is still flying (the top changes when it lands).
    int lastCardVAlue = 0;
    /// Layout cards on the open pile; the deal is won at cardTurnCheck.
    int winCheckCounter = 0;
    /// Number of layout cards of the layout.
    int cardTurnCheck = 0;

    /// Empties the lists of positions and values (a new deal, before it is laid out).
    void clear();

    // ---- what the table shows ----------------------------------------------------
    /// Position of the open pile's top card: the last of UndoList, else 51.
    int openPileTop() const;
    /// Position of the card just below the top (UndoList must not be empty).
    int belowOpenPileTop() const;
    /// Position of card value `value`, or -1 when the deal has no such card.
    int positionOf(int value) const;
    /// The face-up layout cards that may go onto `lastCardVAlue`, as positions in
    /// OpenCardList order.
    std::vector<int> playablePositions() const;
    /// Every layout card is on the open pile.
    bool cleared() const { return winCheckCounter >= cardTurnCheck; }

    // ---- the bookkeeping of a move ------------------------------------------------
    /// A layout card turned face up (joins OpenCardList) or face down (leaves it).
    void turnedFaceUp(int value);
    void turnedFaceDown(int value);
    /// The layout card `value` is taken off the layout to be played.
    void playFromLayout(int value);
    /// The played layout card `position` (value `value`) is the top at once.
    void playToPile(int position, int value);
    /// The stock's top card starts its flight to the pile; its position.
    int draw();
    /// The drawn card `position` (value `value`) has landed: it becomes the top unless a
    /// card played during its flight already lies on it.
    void drawLanded(int position, int value);
    /// Undo of a draw: the card `position` is the stock's top again.
    void returnToStock(int position);
    /// Undo of a play: the layout card `value` is face up in the layout again.
    void returnToLayout(int value);
    /// An undone card has arrived back: it leaves the pile (its entry is the last) and the
    /// card below becomes the top.
    void takenBack(int position);

    // ---- the invariant --------------------------------------------------------------
    /// Empty when every position 0-51 lies in exactly one place (the layout while its
    /// status is 0, the stock, the open pile), the stock holds only stock positions, the
    /// played status and count match the layout cards on the pile, and the deal order is
    /// the whole deck; otherwise one short phrase saying what is wrong.
    std::string placementProblem() const;
};
