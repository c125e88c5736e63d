#pragma once
// A small stage for the score and the clock: an engine with a recording audio output
// and a temporary data folder, a bare controller (no scene built, no start-up run) and
// the top bar's four texts. Enough to watch what the aids write and when.

#include <filesystem>
#include <string>

#include "aids/ScoreManager.h"
#include "aids/timerScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "platform/LocalDevice.h"
#include "platform/LocalPreferences.h"
#include "platform/LocalStorage.h"
#include "platform/RecordingAudioOutput.h"
#include "platform/Settings.h"
#include "screens/topHudReferences.h"
#include "support/TempFolder.h"

class AidsRig {
  public:
    AidsRig();
    ~AidsRig();

    /// Advances game time by `seconds` in frames of 1/60 s.
    void advance(double seconds);
    /// What the landscape score and clock texts show (the portrait ones must agree).
    std::string scoreText() const;
    std::string clockText() const;
    int score() const { return gm.gameTempValueSave.TripeaksScore; }

  private:
    TempFolder folder_;
    engine::Log prefsLog_;

  public:
    engine::LocalStorage storage;
    engine::LocalPreferences preferences;
    engine::Settings settings;
    engine::RecordingAudioOutput audio;
    engine::LocalDevice device{1920, 1080, false};
    engine::Engine engine{audio, storage, preferences, settings, device};
    engine::SceneObject& self;
    gameManagerScript gm;
    topHudReferences hud;
    ScoreManager scoreManager;
    timerScript timer;
};
