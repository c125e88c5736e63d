#pragma once
// The move counter: plays and draws of the current deal less the undone ones, for
// the statistics; it also writes the score text of the top bar on resume.

#include <string>

class topHudReferences;
class GameScreens;

class moveScript {
  public:
    /// `ownBar` is the top bar on the same scene object, written to through `screens`;
    /// both must outlive the counter.
    moveScript(topHudReferences& ownBar, GameScreens& screens)
        : hudReference(&ownBar), ownBar_(ownBar), screens_(screens) {}

    /// Moves of the current deal.
    int MoveCounter = 0;
    /// The top bar the counter writes to.
    topHudReferences* hudReference = nullptr;

    /// One more move (a play or a draw).
    void incrementMoves() { ++MoveCounter; }
    /// One move fewer (an undo).
    void decrementMoves() { --MoveCounter; }
    /// A new deal: keeps `bar` and counts from 0.
    void resetMoves(topHudReferences* bar);
    /// Writes `scoreVal` as the score text of the component's own top bar.
    void DisplayScore(const std::string& scoreVal);
    /// True when `bestMoves` is 0 (none stored) or this deal took fewer moves.
    bool checkBestMove(int bestMoves) const { return bestMoves == 0 || MoveCounter < bestMoves; }

  private:
    topHudReferences& ownBar_;
    GameScreens& screens_;
};
