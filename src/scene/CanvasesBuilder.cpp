#include "scene/CanvasesBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "art/Catalog.h"
#include "platform/Engine.h"
#include "scene/UiKit.h"

namespace scene {

namespace {

engine::SceneObject& canvas(engine::Engine& engine, const char* name, int sortOrder, float weight) {
    engine::SceneObject& made = engine.scene.create(name);
    engine::Canvas& part = made.addCanvas();
    part.setReferenceResolution({1920, 1080});
    part.setSortOrder(sortOrder);
    part.setMatchWeight(weight);
    return made;
}

/// The size in canvas units at which a picture of `natural` proportions covers the whole
/// screen for every shape from `narrowest` to `widest` (width / height) on a canvas of
/// match weight `weight` with the 1920 x 1080 reference. At weight w a screen of aspect a
/// shows 1920^(1-w) 1080^w a^w units across and that divided by a down, whatever its size.
engine::Vec2 coverSize(engine::Vec2 natural, float weight, float narrowest, float widest) {
    const float base = std::pow(1920.0f, 1 - weight) * std::pow(1080.0f, weight);
    const float across = base * std::pow(widest, weight);
    const float down = base * std::pow(narrowest, weight - 1);
    const float scale = std::max(across / natural.x, down / natural.y);
    return natural * scale;
}

void buildSplash(engine::Engine& engine, const art::Catalog& catalog, engine::SceneObject& splash) {
    // The table's felt at its own proportions, just large enough for a 9:21 phone held
    // either way. Only its soft middle shows, magnified, so a raster of about half the
    // table's pixels serves (the first frame draws it); a coarser one lets the weave alias.
    const engine::PicturePtr& table = catalog.backgroundsLandscape().front();
    auto felt = std::make_shared<engine::Picture>(*table);
    felt->key += "/splash";
    felt->rasterDensity = 0.7f;
    ui::picture(engine, "SplashBackground", splash, felt, {0, 0},
                coverSize({felt->width, felt->height}, kSplashWeight, 9.0f / 21, 21.0f / 9));
    // Narrower than the 943 units a 9:21 phone shows across at the splash's weight.
    ui::picture(engine, "SplashPlate", splash, art::UiPictures::bannerPlate(860, 220), {0, 70},
                {860, 220});
    ui::label(engine, "SplashTitle", splash, "Tripeaks", {0, 70}, 104, ui::kGold, true)
        .setSize({760, 150});
    ui::label(engine, "SplashSubtitle", splash, "Solitaire", {0, -110}, 64, ui::kLight)
        .setSize({760, 90});
    // The four suits in a row under the name.
    for (int suit = 0; suit < 4; ++suit) {
        engine::SceneObject& pip = ui::picture(
            engine, "SplashSuit", splash, catalog.ui("particle/" + std::to_string(suit)),
            {-135.0f + 90.0f * static_cast<float>(suit), -215}, {60, 60});
        pip.image()->raycastTarget = false;
    }
}

// Each background carries a see-through button over its whole area: a tap on the bare
// table slides the bottom bar out of the way.
engine::SceneObject& background(engine::Engine& engine, const char* name, const char* buttonName,
                                engine::SceneObject& canvas, engine::PicturePtr picture,
                                engine::Vec2 size, engine::SceneObject*& buttonOut) {
    engine::SceneObject& made = ui::picture(engine, name, canvas, std::move(picture), {0, 0}, size);
    made.image()->raycastTarget = false;
    engine::SceneObject& cover =
        ui::picture(engine, buttonName, made, ui::solid({0, 0, 0, 0}), {0, 0}, size);
    cover.image()->setAlpha(0);
    cover.addButton();
    buttonOut = &cover;
    return made;
}

}  // namespace

Canvases buildCanvases(engine::Engine& engine, const art::Catalog& catalog) {
    Canvases made;
    made.background = &canvas(engine, "bgCanvas", 0, kBackgroundWeight);
    made.playArea = &canvas(engine, "gameplayCanvas", 10, kPlayAreaWeight);
    // Both bars lie under the popups: a panel's backdrop dims them alike and takes their
    // presses, so nothing behind a panel answers a tap.
    made.hudDown = &canvas(engine, "hudDownCanvas", 25, kBarWeight);
    made.topHud = &canvas(engine, "topHudCanvas", 20, kTopBarWeight);
    made.popups = &canvas(engine, "popUpCanvas", 30, kPopupWeight);
    made.splash = &canvas(engine, "SplashScreenCanvas", 40, kSplashWeight);
    // The felt and the splash reach the screen's edges where the scene is letterboxed.
    made.background->canvas()->fillsScreen = true;
    made.splash->canvas()->fillsScreen = true;
    engine.scene.refreshCanvases();
    buildSplash(engine, catalog, *made.splash);
    made.splash->setActive(false);

    made.bgInteraction = std::make_unique<BgInteraction>(engine, *made.background);
    BgInteraction& bg = *made.bgInteraction;
    made.BackgroundLandscape =
        &background(engine, "BackgroundLandscape", "LandscapeBGButton", *made.background,
                    catalog.backgroundsLandscape().front(), {1920, 1080}, bg.LandscapeBGButton);
    // Tall enough for a 9:21 phone at the portrait weight 0 (the canvas is 1920 wide).
    made.BackgroundPortrait =
        &background(engine, "BackgroundPortrait", "PortraitBGButton", *made.background,
                    catalog.backgroundsPortrait().front(), {1920, 4480}, bg.PortraitBGButton);
    made.BackgroundPortrait->setActive(false);

    made.references = std::make_unique<canvasReferences>();
    canvasReferences& refs = *made.references;
    refs.SplashScreenCanvas = made.splash;
    refs.bgCanvasReference = made.background;
    refs.gameplayCanvasReference = made.playArea;
    refs.hudDownCanvasReference = made.hudDown;
    refs.topHudCanvasReference = made.topHud;
    refs.popUpCanvasReference = made.popups;
    return made;
}

}  // namespace scene
