#pragma once
// Hints: for each face-up layout card that can be played now, in the order the cards
// turned face up, a copy flies from the card to the open pile and vanishes; with none
// playable, the draw notice points at the stock. With "hints that win" on, the hint
// follows a winning line instead: the one card to play, or the draw notice when the line
// draws; once the deal cannot be won, it says so in words, with the undos that lead back
// to a table that can (the ordinary hint when the solver cannot tell). A cover over the
// play area stays up while a hint plays; pressing it (or Hint again) cancels the hint.

#include <optional>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/RoutineHandle.h"

namespace engine {
class SceneObject;
}
class gameManagerScript;
class popUpsHandler;

class hintScript {
  public:
    gameManagerScript* managerScript = nullptr;   ///< the controller (wired at start-up)
    popUpsHandler* popUpHandlerScript = nullptr;  ///< the panel controller (wired at start-up)
    engine::SceneObject* hintObject = nullptr;    ///< the reused hint picture (made by Start)
    engine::SceneObject* hintCover = nullptr;     ///< the cancel cover (object with a button)
    engine::SceneObject* hintNotice = nullptr;    ///< the hint in words (an object with a text)
    engine::RoutineHandle hintEnumerator;         ///< the hint routine while one plays

    /// Start-up: registers the cover's click handler and makes the hint picture, hidden,
    /// under the controller's `hintParent`. Needs managerScript and hintCover.
    void Start();
    /// Shows a hint (or the draw notice when nothing is playable); cancels the hint
    /// instead when one is playing.
    void hintButtonFunction();
    /// Cancels the playing hint: stops the routine, hides the picture and the cover.
    void hintCoverButton();

    /// What a hint that wins says when the deal can no longer be won from the table in
    /// play: `undos` undos lead back to one that can; none: not even the deal's start can.
    static std::string noWinText(std::optional<int> undos);

  private:
    /// Once the table is at rest: the flights of the playable cards, or the draw notice.
    engine::Routine hintMoveCards();
    void parkHintObject();
};
