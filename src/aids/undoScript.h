#pragma once
// Undo: takes back the card on top of the open pile, one per press, down to the first
// card of the deal, and keeps the Undo button disabled while any card motion is in
// flight. The kind of move is told by the position alone: below `cardTurnCheck` a
// played layout card, from there to 50 a drawn stock card.

class gameManagerScript;
class TripeaksMode;
class moveScript;

class undoScript {
  public:
    gameManagerScript* managerScript = nullptr;  ///< the controller (wired at start-up)
    TripeaksMode* firstModeScript = nullptr;     ///< wired at start-up; not used further
    moveScript* moveScriptReference = nullptr;   ///< the move counter (wired at start-up)
    int undoCounter = 0;    ///< card motions in flight (plays, draws, undos not yet landed)
    int undosInFlight = 0;  ///< undos whose card has not yet arrived back (a new deal resets it)

    /// Press of Undo: starts taking back the top card of the open pile (plays the undo
    /// sound when sound is on); does nothing when only the deal's first card is there.
    void undoButtonFunction();
    /// One card motion has completed; re-enables the Undo button when none is left.
    void UndoDecrement();
    /// True while an undone card is still on its way back; the table takes no card clicks
    /// then, because the undo's landing takes the last entry off the undo list.
    bool isUndoing() const { return undosInFlight > 0; }

  private:
    void undoSideCardFunction(int value, int position);
    void undoTopCardFunction(int value, int position);
    /// What both kinds of undo do first: count the motion and the undo in flight, charge
    /// the score (a played card when `isTopCard`, else a draw) and dim Undo.
    void beginUndo(bool isTopCard);
    /// The motion guard's switch: Undo reacts (true) or is dimmed and ignores presses.
    void setUndoButton(bool on);
    /// Drops the undone entry `position` and makes the card now on top the pile's top.
    void finishUndo(int position);
};
