#pragma once
// Hints: for each face-up layout card that can be played now, in the order the cards
// turned face up, a copy flies from the card to the open pile and vanishes; with none
// playable, the draw notice points at the stock. A cover over the play area stays up
// while a hint plays; pressing it (or Hint again) cancels the hint.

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
    engine::RoutineHandle hintEnumerator;         ///< the hint routine while one plays

    /// Start-up: registers the cover's click handler and makes the hint picture, hidden,
    /// under the controller's `hintParent`. Needs managerScript and hintCover.
    void Start();
    /// Shows a hint (or the draw notice when nothing is playable); cancels the hint
    /// instead when one is playing.
    void hintButtonFunction();
    /// Cancels the playing hint: stops the routine, hides the picture and the cover.
    void hintCoverButton();

  private:
    /// Once the table is at rest: the flights of the playable cards, or the draw notice.
    engine::Routine hintMoveCards();
    void parkHintObject();
};
