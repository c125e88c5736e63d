/*
 * A reset rebinds the bar and zeroes the count; writing the score leaves the count alone.
 */
#include "controller/moveScript.h"
#include "controller/GameScreens.h"

void moveScript::resetMoves(topHudReferences* bar) {
    hudReference = bar;
    MoveCounter = 0;
}

void moveScript::DisplayScore(const std::string& scoreVal) {
    hudReference = &ownBar_;
    screens_.SetScoreText(scoreVal);
}
