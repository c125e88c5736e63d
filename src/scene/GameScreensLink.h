/*
 * Lets the controller reach the screens through an interface, while the concrete components stay
 * known only to the implementation. The link holds no screen state, only a reference back to the
 * controller whose fields it reads.
 */
#pragma once
// The scene's side of the controller's GameScreens: each request goes to the component
// the controller's field names (popUpsHandlerScript, canvasReferenceScript, downHudScript,
// topHudReferencesScript, orientationScript, BgManagerScript), which the scene has wired.

#include "controller/GameScreens.h"

class gameManagerScript;

namespace scene {

class GameScreensLink : public GameScreens {
  public:
    /// `controller` must outlive the link.
    explicit GameScreensLink(gameManagerScript& controller) : gm_(controller) {}

    void initBottomBar() override;
    void DisableCanvas() override;
    void EnableCanvas() override;
    void canvasAdjust(int layout, int orientation) override;
    // The object getters return references, so they have no way to report an absent object; its
    // component must be wired first.
    engine::SceneObject& NewGameButton() override;
    engine::SceneObject& HintButton() override;
    engine::SceneObject& UndoButton() override;
    engine::SceneObject& SplashScreenCanvas() override;
    void SetScoreText(const std::string& text) override;

    void detectOrientation(int orientation) override;
    void initBackground(int orientation) override;

    void initPanels(std::function<void()> showLeaderboard) override;
    void NewGamePopOn() override;
    engine::SceneObject& NewGamePop() override;
    void HowToPlayPanelOn() override;
    void AddCloseButtonFunctionHowToPLayFtue() override;
    void YouWin(const std::string& time, const std::string& totalWin, const std::string& cardsRem,
                const std::string& totalMoves, const std::string& score,
                const std::string& layoutString) override;
    void YouwinPopPanelOn() override;
    void YouLoosePopOn() override;
    void closeDealChoices() override;
    void showDealFacts(const std::string& number, const std::string& verdict) override;
    void showWinningLine(std::optional<int> moves) override;
    void offerNextDeal() override;
    // Returns whether the prompt was opened, so the caller can carry on at once when it was not.
    bool showRatePrompt() override;
    engine::SceneObject& hintDrawCard() override;
    void initLayoutScreens() override;
    void showLayoutName(int layout) override;
    engine::Routine delayedNameCall(int layout) override;

  private:
    // Read afresh on each call rather than copying the component pointers, which lets the scene
    // create the link before the bars and panels exist.
    gameManagerScript& gm_;
};

}  // namespace scene
