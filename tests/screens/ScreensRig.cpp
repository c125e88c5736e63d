/*
 * Builds the stage in the constructor: the canvases first, then the bars, panels and services that
 * need them, then the controller's pointers to these parts. The orientation wiring, Start and Init
 * calls come after the pointers are set, and the settings start last. The remaining methods press,
 * look up or add objects on the finished stage.
 */
#include "screens/ScreensRig.h"

#include <gtest/gtest.h>

#include "rules/DealState.h"
#include "scene/OrientationWiring.h"

ScreensRig::ScreensRig()
    : self(engine.scene.create("GameManager")),
      gm(engine, self),
      canvases(scene::buildCanvases(engine, catalog)),
      hud(scene::buildHud(engine, catalog, canvases)),
      panels(scene::buildPanels(engine, catalog, canvases, gm)),
      services(scene::buildServices(engine, catalog, localSdks.sdks(), *panels.handler, self)),
      popups(*panels.handler) {
    gm.leaderBoard = services.leaderBoard.get();
    gm.ADMobInterstitialObject = services.interstitial.get();
    gm.canvasReferenceScript = canvases.references.get();
    gm.topHudReferencesScript = hud.top.get();
    gm.downHudScript = hud.down.get();
    gm.popUpsHandlerScript = panels.handler.get();
    gm.BgManagerScript = canvases.bgInteraction.get();
    gm.orientationScript = &orientation;
    gm.BackgroundLandscape = canvases.BackgroundLandscape;
    gm.BackgroundPortrait = canvases.BackgroundPortrait;
    gm.CardAdjusterTransform = &engine.scene.create("CardAdjuster", canvases.playArea);
    gm.WinAnimationClear = &engine.scene.create("WinAnimationClear", canvases.playArea);
    gm.WinAnimationClear->setActive(false);
    scene::wireOrientation(orientation, gm);
    canvases.bgInteraction->downHud = hud.down.get();
    canvases.bgInteraction->Start();
    hud.down->Init(&gm);
    popups.Init([this] { ++leaderboardShown; });
    scene::startSettings(popups, gm);
}

ScreensRig::~ScreensRig() = default;

void ScreensRig::back() {
    // The press is given to the input first, because the frame run next is the one that sees it.
    engine.input.pressBack();
    engine.frame(kFrameStep);
}

bool ScreensRig::press(const char* name) {
    return engine.pressObject(find(name));
}

engine::SceneObject& ScreensRig::find(const char* path) const {
    engine::SceneObject* found = engine.scene.findPath(path);
    EXPECT_NE(found, nullptr) << path;
    // EXPECT_NE records the failure but lets the function go on, and a reference cannot be null,
    // so the throw ends the test here.
    if (!found) throw std::runtime_error(path);
    return *found;
}

void ScreensRig::putStockCard(engine::Vec2 world) {
    engine::SceneObject& card = engine.scene.create("card", canvases.playArea);
    card.setWorldPosition(world);
    // The rig owns the card; gm.cards gets only a raw pointer to it.
    cards_.push_back(std::make_unique<cardPrefabScript>(card));
    gm.cards.push_back(cards_.back().get());
    DealState::Lists lists = gm.deal.lists();
    // The card's number is its index in gm.cards, so the first card put on a bare rig is 0. The
    // back of SideCardList is the top of the stock.
    lists.SideCardList.push_back(static_cast<int>(gm.cards.size()) - 1);
    gm.deal.restore(std::move(lists));
}
