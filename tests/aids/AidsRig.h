#pragma once
// A small stage for the score and the clock: a bare engine, a bare controller (no scene
// built, no start-up run) and the top bar's four texts. Enough to watch what the aids
// write and when.

#include <string>

#include "aids/ScoreManager.h"
#include "aids/timerScript.h"
#include "controller/gameManagerScript.h"
#include "records/GameValues.h"
#include "screens/topHudReferences.h"
#include "support/BareEngine.h"

class AidsRig : public BareEngine {
  public:
    AidsRig();
    ~AidsRig();

    /// What the landscape score and clock texts show (the portrait ones must agree).
    std::string scoreText() const;
    std::string clockText() const;
    int score() const { return gm.gameTempValueSave.TripeaksScore; }

    engine::SceneObject& self;
    gameManagerScript gm;
    topHudReferences hud;
    ScoreManager scoreManager;
    timerScript timer;
};
