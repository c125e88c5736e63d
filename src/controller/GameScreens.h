#pragma once
// What the controller asks of the screens around the table, which sit above it: the
// panels and popups, the bars and their canvases, the orientation and the background.
// The scene implements it by handing each request to its component (popUpsHandler,
// canvasReferences, downHudReference, topHudReferences, orientationDetector,
// BgInteraction), so the controller never includes them.

#include <functional>
#include <optional>
#include <string>

#include "platform/Routine.h"

namespace engine {
class SceneObject;
}

class GameScreens {
  public:
    virtual ~GameScreens() = default;

    // ---- bars and canvases -------------------------------------------------------
    /// Start-up: the bottom bar's buttons are wired to the controller.
    virtual void initBottomBar() = 0;
    /// The bars take no input (a deal is being dealt or has ended), or take it again.
    virtual void DisableCanvas() = 0;
    virtual void EnableCanvas() = 0;
    /// The play area is fitted to `layout` in `orientation`.
    virtual void canvasAdjust(int layout, int orientation) = 0;
    /// The bottom bar's buttons and the splash canvas (scene objects with a button).
    virtual engine::SceneObject& NewGameButton() = 0;
    virtual engine::SceneObject& HintButton() = 0;
    virtual engine::SceneObject& UndoButton() = 0;
    virtual engine::SceneObject& SplashScreenCanvas() = 0;
    /// The top bar's score text.
    virtual void SetScoreText(const std::string& text) = 0;

    // ---- orientation and background ----------------------------------------------
    virtual void detectOrientation(int orientation) = 0;
    virtual void initBackground(int orientation) = 0;

    // ---- panels ------------------------------------------------------------------
    /// Start-up: the panel controller takes the action of its leaderboard button.
    virtual void initPanels(std::function<void()> showLeaderboard) = 0;
    virtual void NewGamePopOn() = 0;
    /// The New Game popup (its buttons are its children).
    virtual engine::SceneObject& NewGamePop() = 0;
    virtual void HowToPlayPanelOn() = 0;
    /// The how-to-play panel's close button toggles it back, through both settings panels.
    virtual void AddCloseButtonFunctionHowToPLayFtue() = 0;
    /// Fills the win panel's texts.
    virtual void YouWin(const std::string& time, const std::string& totalWin,
                        const std::string& cardsRem, const std::string& totalMoves,
                        const std::string& score, const std::string& layoutString) = 0;
    virtual void YouwinPopPanelOn() = 0;
    virtual void YouLoosePopOn() = 0;
    /// The New Game popup and the deal number panel go at once, without their clips (the
    /// win or lose panel is about to stand in their place).
    virtual void closeDealChoices() = 0;
    /// The win and lose panels show the deal's number and the lose panel whether the deal
    /// could have been won; an empty text shows nothing.
    virtual void showDealFacts(const std::string& number, const std::string& verdict) = 0;
    /// The lose panel says until which move the deal could still be won and offers the way
    /// back there and a showing of a winning line; none: it shows neither.
    virtual void showWinningLine(std::optional<int> moves) = 0;
    /// After a line shown to its end: the table is empty and the New Game popup offers the
    /// next deal (unless a panel is up), New Game asking for attention, Hint and Undo off.
    virtual void offerNextDeal() = 0;
    /// Shows the rate prompt; false (and nothing shown) when it cannot be shown, because
    /// a prompt the player could not leave would trap the game.
    virtual bool showRatePrompt() = 0;
    /// The draw-a-card notice, which changes sides with the hand mode.
    virtual engine::SceneObject& hintDrawCard() = 0;

    // ---- layout picker and layout-name banner -------------------------------------
    /// Start-up, once `layoutList` is built: the picker shows the record's choice and the
    /// banner is made ready.
    virtual void initLayoutScreens() = 0;
    /// The banner announces layout `layout` (0-5; any other number shows nothing).
    virtual void showLayoutName(int layout) = 0;
    /// A routine for the caller to start: 3 s later the banner announces `layout`.
    virtual engine::Routine delayedNameCall(int layout) = 0;
};
