/*
 * Carries the controller's screen requests to the components that show them. Each method follows a
 * pointer held by the controller at the moment of the call, so a component may be wired after the
 * link is built, but it must be in place before the first request that needs it. Most methods pass
 * straight through; the ones that adjust the canvas, report a deal's facts, hook up the help's
 * close button or show the rate prompt add an order, a loop or a check of their own.
 */
#include "scene/GameScreensLink.h"

#include <utility>

#include "controller/gameManagerScript.h"
#include "platform/SceneObject.h"
#include "screens/BgInteraction.h"
#include "screens/LayoutNameManager.h"
#include "screens/LayoutsPopManager.h"
#include "screens/PanelObject.h"
#include "screens/PanelTriggers.h"
#include "screens/SettingsPanelScript.h"
#include "screens/canvasReferences.h"
#include "screens/downHudReference.h"
#include "screens/orientationDetector.h"
#include "screens/popUpsHandler.h"
#include "screens/topHudReferences.h"

namespace scene {

void GameScreensLink::initBottomBar() {
    gm_.downHudScript->Init(&gm_);
}

void GameScreensLink::DisableCanvas() {
    gm_.canvasReferenceScript->DisableCanvas();
}

void GameScreensLink::EnableCanvas() {
    gm_.canvasReferenceScript->EnableCanvas();
}

void GameScreensLink::canvasAdjust(int layout, int orientation) {
    gm_.canvasReferenceScript->canvasAdjust(layout, orientation);
    // Runs after the canvases have taken the new layout and orientation, so the table is placed
    // against their adjusted state.
    gm_.orientationScript->placeTable();
}

engine::SceneObject& GameScreensLink::NewGameButton() {
    // Dereferenced unchecked, as in the other getters that return a reference: the button must be
    // wired before the controller asks for it.
    return *gm_.downHudScript->NewGameButton;
}

engine::SceneObject& GameScreensLink::HintButton() {
    return *gm_.downHudScript->HintButton;
}

engine::SceneObject& GameScreensLink::UndoButton() {
    return *gm_.downHudScript->UndoButton;
}

engine::SceneObject& GameScreensLink::SplashScreenCanvas() {
    return *gm_.canvasReferenceScript->SplashScreenCanvas;
}

void GameScreensLink::SetScoreText(const std::string& text) {
    gm_.topHudReferencesScript->SetScoreText(text);
}

void GameScreensLink::detectOrientation(int orientation) {
    gm_.orientationScript->detectOrientation(orientation);
}

void GameScreensLink::initBackground(int orientation) {
    gm_.BgManagerScript->Init(orientation);
}

void GameScreensLink::initPanels(std::function<void()> showLeaderboard) {
    // The callback is moved on to the panels' component; the link keeps no copy.
    gm_.popUpsHandlerScript->Init(std::move(showLeaderboard));
}

void GameScreensLink::NewGamePopOn() {
    gm_.popUpsHandlerScript->NewGamePopOn();
}

engine::SceneObject& GameScreensLink::NewGamePop() {
    return *gm_.popUpsHandlerScript->NewGamePop;
}

void GameScreensLink::HowToPlayPanelOn() {
    gm_.popUpsHandlerScript->HowToPlayPanelOn();
}

void GameScreensLink::AddCloseButtonFunctionHowToPLayFtue() {
    popUpsHandler& panels = *gm_.popUpsHandlerScript;
    // Both settings panels get the call, whichever way the screen is turned, and one that was not
    // built is skipped.
    for (SettingsPanelScript* settings :
         {panels.settingsLandscapeScript, panels.settingsPortraitScript})
        if (settings) settings->AddCloseButtonFunctionHowToPLayFtue();
}

void GameScreensLink::YouWin(const std::string& time, const std::string& totalWin,
                             const std::string& cardsRem, const std::string& totalMoves,
                             const std::string& score, const std::string& layoutString) {
    // All six arguments are strings, so a swapped pair would still compile; keep this order the
    // same as in the declarations.
    gm_.popUpsHandlerScript->YouWin(time, totalWin, cardsRem, totalMoves, score, layoutString);
}

void GameScreensLink::YouwinPopPanelOn() {
    gm_.popUpsHandlerScript->YouwinPopPanelOn();
}

void GameScreensLink::YouLoosePopOn() {
    gm_.popUpsHandlerScript->YouLoosePopOn();
}

void GameScreensLink::closeDealChoices() {
    gm_.popUpsHandlerScript->closeDealChoices();
}

void GameScreensLink::showDealFacts(const std::string& number, const std::string& verdict) {
    popUpsHandler& panels = *gm_.popUpsHandlerScript;
    // Win and loss panels both receive the same number and verdict, so the caller need not know
    // which one will be shown; a null panel is passed over.
    for (engine::SceneObject* shown : {panels.YouWinPop, panels.GameOVerPop}) {
        if (shown == nullptr) continue;
        panel::setText(shown->find("DealNumberText"), number);
        panel::setText(shown->find("DealVerdictText"), verdict);
    }
}

void GameScreensLink::showWinningLine(std::optional<int> moves) {
    gm_.popUpsHandlerScript->showWinningLine(moves);
}

void GameScreensLink::offerNextDeal() {
    gm_.popUpsHandlerScript->offerNextDeal();
}

bool GameScreensLink::showRatePrompt() {
    engine::SceneObject* prompt = gm_.popUpsHandlerScript->RateUsPop;
    // False tells the caller that nothing was opened; true means only that the prompt was opened,
    // not that the player has answered it.
    if (!panel::canBeLeft(prompt)) return false;
    // Shown by activating it, its opening clip playing as it comes up; its component stops
    // the animator at the clip's end.
    panel::open(prompt, triggers::kRateUs.open, triggers::kRateUs.close);
    return true;
}

engine::SceneObject& GameScreensLink::hintDrawCard() {
    return *gm_.popUpsHandlerScript->hintDrawCard;
}

void GameScreensLink::initLayoutScreens() {
    gm_.LayoutManagerScript->Init();
    gm_.LayoutNameManagerScript->Init();
}

void GameScreensLink::showLayoutName(int layout) {
    gm_.LayoutNameManagerScript->showName(layout);
}

engine::Routine GameScreensLink::delayedNameCall(int layout) {
    // The routine goes back to the caller; the link neither keeps a handle to it nor stops it.
    return gm_.LayoutNameManagerScript->delayedNameCall(layout);
}

}  // namespace scene
