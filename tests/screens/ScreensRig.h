#pragma once
// A stage for the panels and bars: a bare engine, a bare controller (no start-up run, no
// deal) and the real canvases, bars and panels built and wired the way the game's scene
// wires them.

#include <memory>
#include <vector>

#include "art/Catalog.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "scene/CanvasesBuilder.h"
#include "scene/HudBuilder.h"
#include "scene/PanelsBuilder.h"
#include "scene/ServicesBuilder.h"
#include "screens/orientationDetector.h"
#include "support/BareEngine.h"
#include "support/LocalSdks.h"

class ScreensRig : public BareEngine {
  public:
    ScreensRig();
    ~ScreensRig();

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

    art::Catalog catalog;
    engine::SceneObject& self;
    gameManagerScript gm;
    scene::Canvases canvases;
    scene::Hud hud;
    scene::Panels panels;
    LocalSdks localSdks{engine};
    scene::Services services;
    orientationDetector orientation{engine};
    popUpsHandler& popups;
    int leaderboardShown = 0;

  private:
    std::vector<std::unique_ptr<cardPrefabScript>> cards_;
};
