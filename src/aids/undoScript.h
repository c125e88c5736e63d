#pragma once
// Undo: takes back the card on top of the open pile, one per press, down to the first
// card of the deal, and keeps the Undo button disabled while any card motion is in
// flight. The kind of move is told by the position alone: below `cardTurnCheck` a
// played layout card, from there to 50 a drawn stock card.

#include "platform/Routine.h"

namespace engine {
class SceneObject;
}
class AudioManager;
struct GameValues;
class gameManagerScript;
class TripeaksMode;
class moveScript;
class ScoreManager;

class undoScript {
  public:
    gameManagerScript* managerScript = nullptr;  ///< the controller (wired at start-up)
    TripeaksMode* firstModeScript = nullptr;     ///< wired at start-up; not used further
    moveScript* moveScriptReference = nullptr;   ///< the move counter (wired at start-up)
    // Wired at start-up too: the record (its sound switch and layout), the sounds, the
    // score that an undo charges and the Undo button that follows the cards in flight.
    const GameValues* gameValues = nullptr;
    AudioManager* audio = nullptr;
    ScoreManager* score = nullptr;
    engine::SceneObject* UndoButton = nullptr;

    /// Card motions in flight (plays, draws, undos not yet landed), as the controller's
    /// motion tracker counts them.
    int undoCounter() const;

    /// Start-up: the Undo button follows the cards in flight from now on (dimmed from
    /// the start of any flight until the last has landed); a press made while it is
    /// dimmed waits for the last landing and undoes then.
    void Start();

    /// Press of Undo: starts taking back the top card of the open pile (plays the undo
    /// sound when sound is on); does nothing when only the deal's first card is there.
    void undoButtonFunction();

  private:
    // Each flies its card back and lands it; they run on the controller's object and end
    // early, without landing, when a new deal cancels the card's tweens.
    engine::Routine undoSideCardFunction(int value, int position);
    engine::Routine undoTopCardFunction(int position);
    /// What both kinds of undo do first: count the card at `position` as flying back and
    /// charge the score (a played card when `isTopCard`, else a draw).
    void beginUndo(int position, bool isTopCard);
    /// The motion guard's switch: Undo reacts (true) or is dimmed, its presses waiting.
    void setUndoButton(bool on);
    /// The card at `position` is back: drops its entry and makes the card now on top
    /// the pile's top, then ends its flight.
    void finishUndo(int position);
};
