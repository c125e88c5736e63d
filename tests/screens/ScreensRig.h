#pragma once
// A stage for the panels and bars: an engine with local stand-ins, a bare controller
// (no start-up run, no deal) and the real canvases, bars and panels built and wired the
// way the game's scene wires them.

#include <filesystem>

#include "art/Catalog.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "platform/LocalDevice.h"
#include "platform/LocalPreferences.h"
#include "platform/LocalStorage.h"
#include "platform/RecordingAudioOutput.h"
#include "platform/Settings.h"
#include "scene/CanvasesBuilder.h"
#include "scene/HudBuilder.h"
#include "scene/PanelsBuilder.h"
#include "screens/orientationDetector.h"
#include "support/TempFolder.h"

class ScreensRig {
  public:
    ScreensRig();
    ~ScreensRig();

    /// Advances game time by `seconds` in frames of 1/60 s.
    void advance(double seconds);
    /// Presses the back key and lets the frame that sees it run.
    void back();
    /// Presses the named object's button as a player would; false when they could not.
    bool press(const char* name);
    /// Presses at a screen point in pixels (origin bottom-left) as the finger would.
    bool pressAt(engine::Vec2 screen) { return engine.press(screen); }
    /// The object with that name (fails the test when missing).
    engine::SceneObject& find(const char* path) const;
    /// A stock card at `world` position, made the top of the stock.
    void putStockCard(engine::Vec2 world);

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
    art::Catalog catalog;
    engine::SceneObject& self;
    gameManagerScript gm;
    scene::Canvases canvases;
    scene::Hud hud;
    scene::Panels panels;
    orientationDetector orientation{engine, gm};
    popUpsHandler& popups;
    int leaderboardShown = 0;

  private:
    std::vector<std::unique_ptr<cardPrefabScript>> cards_;
};
