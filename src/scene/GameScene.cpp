/*
 * Builds the whole scene around one controller and connects the parts to it. The constructor makes
 * the canvases, bars, play area, layout modes, panels, celebrations and services, then stores
 * plain pointers to them in the controller, which uses them without owning them. A check at the
 * end of construction turns a forgotten reference into an exception that names it. Running the
 * game's start-up is a separate call, so the owner can attach its own callbacks to the finished
 * panels in between.
 */
#include "scene/GameScene.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "aids/hintScript.h"
#include "art/Catalog.h"
#include "controller/LayoutModes.h"
#include "controller/cardSpinMover.h"
#include "controller/clickDragScript.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "platform/Engine.h"
#include "scene/GameScreensLink.h"
#include "scene/KeyboardFocusBuilder.h"
#include "scene/LayoutBannerBuilder.h"
#include "scene/OrientationWiring.h"
#include "scene/PlayAidsLink.h"
#include "screens/AccessibleTargets.h"
#include "screens/FocusTargets.h"
#include "screens/KeyboardFocus.h"
#include "screens/TableAnnouncer.h"
#include "screens/canvasReferences.h"
#include "screens/downHudReference.h"
#include "screens/orientationDetector.h"
#include "screens/popUpsHandler.h"

namespace scene {

namespace {

// Fallbacks for the two settings read at the end of wireController; a setting that is present and
// not negative replaces them.
constexpr int kRateUsInterval = 5;
constexpr int kAdInterval = 3;

// A scene setting that must not be negative, from the settings or its default.
int countSetting(engine::Engine& engine, const char* name, int fallback) {
    // Zero is accepted. A setting of -2 with a fallback of 5 logs an error and yields 5, so a bad
    // value never stops the start-up.
    const int value = engine.settings.integer(name, fallback);
    if (value >= 0) return value;
    engine.log.error(std::string(name) + " must not be negative, not " + std::to_string(value) +
                     "; using " + std::to_string(fallback));
    return fallback;
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order of this list.
// The declarations must therefore keep canvases_ ahead of hud_ and playArea_, main_ ahead of
// controller_, controller_ ahead of the two links and mover_, hud_ and screensLink_ ahead of
// moves_, and playArea_ ahead of drag_; otherwise a part would be built from one that does not
// exist yet.
GameScene::GameScene(engine::Engine& engine, const art::Catalog& catalog, const Sdks& sdks)
    : engine_(engine),
      canvases_(buildCanvases(engine, catalog)),
      main_(engine.scene.create("GameManager")),
      controller_(std::make_unique<gameManagerScript>(engine, main_)),
      aidsLink_(std::make_unique<PlayAidsLink>(*controller_)),
      screensLink_(std::make_unique<GameScreensLink>(*controller_)),
      hud_(buildHud(engine, catalog, canvases_)),
      playArea_(buildPlayArea(engine, catalog, *canvases_.playArea)),
      aids_(engine, catalog),
      tripeaks_(std::make_unique<TripeaksMode>()),
      flowers_(std::make_unique<FlowerMode>()),
      pyramid_(std::make_unique<PyramidMode>()),
      airplane_(std::make_unique<AirplaneMode>()),
      twinPeaks_(std::make_unique<TwinPeaksMode>()),
      gridlock_(std::make_unique<GridMode>()),
      moves_(std::make_unique<moveScript>(*hud_.top, *screensLink_)),
      mover_(std::make_unique<cardSpinMover>(engine, controller_->cards,
                                             controller_->GameCardPosition, controller_->deal,
                                             controller_->gameTempValueSave, controller_->motion)),
      orientation_(std::make_unique<orientationDetector>(engine)),
      drag_(std::make_unique<clickDragScript>(engine, *playArea_.cardParent)) {
    aids_.build(*playArea_.cardAdjuster, main_);
    // The panels come before the services, the focus targets and the announcer, which all take the
    // panels' handler. The celebrations need just the two bars, which hud_ already holds.
    panels_ = buildPanels(engine, catalog, canvases_, *controller_);
    celebrations_ = buildCelebrations(engine, catalog, *hud_.top, *hud_.down);
    services_ = buildServices(engine, catalog, sdks, *panels_.handler, main_);
    // Over the cards, which the play area already holds.
    layoutName_ = buildLayoutBanner(engine, *canvases_.playArea);
    const FocusTargets focusTargets(engine, controller_->deal, controller_->cards,
                                    *panels_.handler);
    keyboard_ = buildKeyboardFocus(engine, focusTargets, *hud_.down);
    accessibleTargets_ = std::make_unique<AccessibleTargets>(engine, focusTargets,
                                                             controller_->deal, controller_->cards);
    // The announcer is given the keyboard focus and the accessible targets by reference, so both
    // are made before it.
    announcer_ = std::make_unique<TableAnnouncer>(engine, controller_->deal, controller_->motion,
                                                  controller_->gameTempValueSave, *panels_.handler,
                                                  *keyboard_, *accessibleTargets_);

    gameManagerScript& gm = *controller_;
    // Face sets are appended in the catalog's order, so an index into cardsFace is also the set's
    // index in the catalog.
    for (const art::FaceSet& set : catalog.faceSets()) {
        gm.cardsFace.push_back(CardFaces{{set.card.begin(), set.card.end()}});
    }
    gm.cardBack.cardBacks = catalog.cardBacks();
    gm.backgrounds.BackgroundsLandscpe = catalog.backgroundsLandscape();
    gm.backgrounds.BackgoundsProtrait = catalog.backgroundsPortrait();
    // Runs only after panels, celebrations, services and layout banner are built. The pointers are
    // read out of their owners at this moment, so an earlier call would store nulls that later
    // building does not update.
    wireController();
    mover_->cardMoverParent = playArea_.cardMoverParent;
    aids_.wire(gm);
    // The bar is handed over before Start, so that Start already finds it.
    canvases_.bgInteraction->downHud = hud_.down.get();
    canvases_.bgInteraction->Start();
    drag_->Start();
    // Stays last, because it judges the finished state. A throw here leaves the constructor, so no
    // half-connected scene reaches the caller.
    checkWiring();
}

// Looks at references held by the controller and also at some inside the canvases, bars, panels
// and hint. Several of the controller's, such as undoManager and scoreManagerScript, are not set
// in wireController, so this also catches a gap left by the other building steps.
void GameScene::checkWiring() const {
    const gameManagerScript& gm = *controller_;
    // Plain void pointers let references of unrelated types share one table. The values are copied
    // when the table is made, so a new required reference needs its own row here to be checked.
    const std::pair<const char*, const void*> references[] = {
        {"playAids", gm.playAids},
        {"gameScreens", gm.gameScreens},
        {"TripeaksModeScript", gm.TripeaksModeScript},
        {"FlowerModeScript", gm.FlowerModeScript},
        {"PyramidModeScript", gm.PyramidModeScript},
        {"AirplanemodeScript", gm.AirplanemodeScript},
        {"TwinPeaksScript", gm.TwinPeaksScript},
        {"GridmodeScript", gm.GridmodeScript},
        {"moveScriptReference", gm.moveScriptReference},
        {"timerScriptReference", gm.timerScriptReference},
        {"canvasReferenceScript", gm.canvasReferenceScript},
        {"topHudReferencesScript", gm.topHudReferencesScript},
        {"orientationScript", gm.orientationScript},
        {"cardSpinScript", gm.cardSpinScript},
        {"downHudScript", gm.downHudScript},
        {"undoManager", gm.undoManager},
        {"scoreManagerScript", gm.scoreManagerScript},
        {"AutoHintScriptRef", gm.AutoHintScriptRef},
        {"popUpsHandlerScript", gm.popUpsHandlerScript},
        {"AudioManagerScript", gm.AudioManagerScript},
        {"HintScriptReference", gm.HintScriptReference},
        {"CardEffectManagerScript", gm.CardEffectManagerScript},
        {"BgManagerScript", gm.BgManagerScript},
        {"LayoutManagerScript", gm.LayoutManagerScript},
        {"LayoutNameManagerScript", gm.LayoutNameManagerScript},
        {"EndAnimationManagerSCript", gm.EndAnimationManagerSCript},
        {"BackgroundLandscape", gm.BackgroundLandscape},
        {"BackgroundPortrait", gm.BackgroundPortrait},
        {"cardPrefab", gm.cardPrefab},
        {"CardParent", gm.CardParent},
        {"hintParent", gm.hintParent},
        {"WinAnimationClear", gm.WinAnimationClear},
        {"ADMobInterstitialObject", gm.ADMobInterstitialObject},
        {"leaderBoard", gm.leaderBoard},
        {"popUpsHandler.rateUsScript", panels_.handler->rateUsScript},
        {"CardAdjusterTransform", gm.CardAdjusterTransform},
        {"canvasReferences.SplashScreenCanvas", canvases_.references->SplashScreenCanvas},
        {"downHudReference.UndoButton", hud_.down->UndoButton},
        {"downHudReference.HintButton", hud_.down->HintButton},
        {"downHudReference.NewGameButton", hud_.down->NewGameButton},
        {"popUpsHandler.NewGamePop", panels_.handler->NewGamePop},
        {"popUpsHandler.HowToPlayPop", panels_.handler->HowToPlayPop},
        {"popUpsHandler.hintDrawCard", panels_.handler->hintDrawCard},
        {"popUpsHandler.RateUsPop", panels_.handler->RateUsPop},
        {"hintScript.hintCover", aids_.hint.hintCover},
        {"hintScript.hintObject", aids_.hint.hintObject},
    };
    // Stops at the first null in table order, so one run reports one gap. A null UndoButton, for
    // example, gives "The scene left downHudReference.UndoButton unset".
    for (const auto& [name, reference] : references) {
        if (reference == nullptr)
            throw std::logic_error(std::string("The scene left ") + name + " unset");
    }
    // These are lists rather than pointers, so the table cannot cover them; at least one face set
    // and one card back must have come from the catalog.
    if (gm.cardsFace.empty() || gm.cardBack.cardBacks.empty())
        throw std::logic_error("The scene has no face set or no card back");
}

// Defined here, where the included headers make the types held by the unique_ptr members complete,
// as deleting them requires.
GameScene::~GameScene() = default;

// Every get() lends a pointer while the scene keeps the ownership, so a part must not be replaced
// later without setting the controller's pointer again.
void GameScene::wireController() {
    gameManagerScript& gm = *controller_;
    gm.TripeaksModeScript = tripeaks_.get();
    gm.FlowerModeScript = flowers_.get();
    gm.PyramidModeScript = pyramid_.get();
    gm.AirplanemodeScript = airplane_.get();
    gm.TwinPeaksScript = twinPeaks_.get();
    gm.GridmodeScript = gridlock_.get();
    // The modes are assigned above before the controller is passed to LayoutModes::all. Slots are
    // chosen by the layout's own number and not by its place in the list: a mode whose layout
    // number is 2 receives slots[2]. Each number must therefore be a valid index into
    // playArea_.slots.
    for (LayoutComponent* mode : LayoutModes::all(gm)) {
        mode->slots() = playArea_.slots[mode->layout().number];
    }
    gm.playAids = aidsLink_.get();
    gm.gameScreens = screensLink_.get();
    gm.moveScriptReference = moves_.get();
    gm.canvasReferenceScript = canvases_.references.get();
    gm.topHudReferencesScript = hud_.top.get();
    gm.orientationScript = orientation_.get();
    gm.cardSpinScript = mover_.get();
    gm.downHudScript = hud_.down.get();
    gm.popUpsHandlerScript = panels_.handler.get();
    gm.BgManagerScript = canvases_.bgInteraction.get();
    gm.LayoutManagerScript = panels_.layouts.get();
    gm.LayoutNameManagerScript = layoutName_.get();
    gm.EndAnimationManagerSCript = celebrations_.manager.get();
    gm.BackgroundLandscape = canvases_.BackgroundLandscape;
    gm.BackgroundPortrait = canvases_.BackgroundPortrait;
    gm.cardPrefab = playArea_.cardPrefab;
    gm.CardParent = playArea_.cardParent;
    gm.CardAdjusterTransform = playArea_.cardAdjuster;
    gm.WinAnimationClear = playArea_.winAnimationClear;
    gm.rateUsInterval = countSetting(engine_, "rateUsInterval", kRateUsInterval);
    gm.AdInterval = countSetting(engine_, "AdInterval", kAdInterval);
    gm.ADMobInterstitialObject = services_.interstitial.get();
    gm.leaderBoard = services_.leaderBoard.get();
    wireOrientation(*orientation_, gm);
}

void GameScene::start() {
    // Every panel is built by now, so the settings panels can take over the sub-panels'
    // ways back.
    startSettings(*panels_.handler, *controller_);
    // The controller starts before the trial is scheduled, because its start-up is what
    // initialises the celebration manager the trial plays through. The update check, keyboard
    // focus and announcer follow, so they start on a controller that has already run its own
    // start-up.
    controller_->Start();
    scheduleCelebrationTrial(engine_, celebrations_, *controller_);
    services_.inAppUpdate->Start();
    keyboard_->Start();
    announcer_->Start();
}

}  // namespace scene
