#include "controller/moveScript.h"

#include "screens/topHudReferences.h"

void moveScript::resetMoves(topHudReferences* bar) {
    hudReference = bar;
    MoveCounter = 0;
}

void moveScript::DisplayScore(const std::string& scoreVal) {
    hudReference = &ownBar_;
    hudReference->SetScoreText(scoreVal);
}
