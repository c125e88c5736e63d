#pragma once
// The panel controller: opens and closes every overlay of the game (win, lose,
// settings and its sub-panels, statistics, layout picker, how-to-play, quit, New
// Game), owns the back key and the quit panel, the win and lose panel buttons, the
// win panel's texts and the draw-a-card hint.
//
// It never moves a panel itself. Opening activates the panel object and fires its
// opening trigger; closing enables the panel's animator and fires the closing
// trigger; the panel's own component answers the clip-end events. Nothing here
// pauses the clock or the idle hint.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/RoutineHandle.h"
#include "screens/PanelTriggers.h"
#include "services/RateUsHost.h"

namespace engine {
class Engine;
class SceneObject;
class Animator;
}  // namespace engine

class gameManagerScript;
class canvasReferences;
class YouwinPop;
class YouLosePop;
class NewGamePop;
class SettingsPanelScript;
class RateUsScript;
class previewPanel;

class popUpsHandler : public RateUsHost {
  public:
    /// The panel controller of the scene: the first one created registers itself here
    /// and clears it again when it is destroyed.
    static popUpsHandler* instance;

    // Panels: hidden scene objects, each with an animator.
    engine::SceneObject* YouWinPop = nullptr;
    engine::SceneObject* GameOVerPop = nullptr;
    engine::SceneObject* SettingsPopLandscape = nullptr;
    engine::SceneObject* SettingsPopPortrait = nullptr;
    engine::SceneObject* ThemesPanelLandscape = nullptr;
    engine::SceneObject* ThemesPanelPortrait = nullptr;
    engine::SceneObject* StatisticsPop = nullptr;
    engine::SceneObject* LayoutsPop = nullptr;
    engine::SceneObject* RateUsPop = nullptr;
    engine::SceneObject* HowToPlayPop = nullptr;
    engine::SceneObject* QuitPop = nullptr;
    engine::SceneObject* NewGamePop = nullptr;
    /// The deal number panel, opened over the New Game popup; the back key closes it too.
    engine::SceneObject* DealNumberPop = nullptr;
    /// The theme panels' previews, shown in their place (wired by the theme panels' builder).
    engine::SceneObject* PreviewPanelLandscape = nullptr;
    engine::SceneObject* PreviewPanelPortrait = nullptr;
    /// Their components.
    previewPanel* previewLandscapeScript = nullptr;
    previewPanel* previewPortraitScript = nullptr;
    // Win panel texts (objects carrying a Text part).
    engine::SceneObject* LayoutTypeText = nullptr;
    engine::SceneObject* TimeText = nullptr;
    engine::SceneObject* TotalWinText = nullptr;
    engine::SceneObject* CardsRemainingText = nullptr;
    engine::SceneObject* TotalMovesText = nullptr;
    engine::SceneObject* ScoreText = nullptr;
    // Win and lose panel buttons (objects carrying a Button part).
    engine::SceneObject* YouWinRestartButton = nullptr;
    engine::SceneObject* YouLoseRestartButton = nullptr;
    engine::SceneObject* YouWinReplayButton = nullptr;
    engine::SceneObject* YouWinLeaderBoardButton = nullptr;
    engine::SceneObject* YouLoseReplayButton = nullptr;
    engine::SceneObject* YouWinCloseButton = nullptr;
    engine::SceneObject* YouLoseCloseButton = nullptr;
    /// The draw-a-card hint text; orientation sets its font size, the hand mode its side.
    engine::SceneObject* hintDrawCard = nullptr;
    /// A hint in words (a text over the table, the hint component fills and shows it).
    engine::SceneObject* hintNotice = nullptr;
    /// The game controller; set by Init from the object this controller shares with it.
    gameManagerScript* managerScript = nullptr;
    /// Animator of the portrait settings panel; wired by the scene, read by nobody.
    engine::Animator* settingPopPortAnimator = nullptr;

    // The components carried by the panel objects (wired by the scene).
    YouwinPop* youWinPopScript = nullptr;
    YouLosePop* youLosePopScript = nullptr;
    ::NewGamePop* newGamePopScript = nullptr;
    SettingsPanelScript* settingsLandscapeScript = nullptr;
    SettingsPanelScript* settingsPortraitScript = nullptr;
    RateUsScript* rateUsScript = nullptr;

    /// Registers as `instance` when none is set. `host` is the controller this component
    /// lives beside, `canvases` the canvases whose input and fit the panels switch; all
    /// must outlive it.
    popUpsHandler(engine::Engine& engine, gameManagerScript& host, canvasReferences& canvases);
    ~popUpsHandler() override;
    popUpsHandler(const popUpsHandler&) = delete;
    popUpsHandler& operator=(const popUpsHandler&) = delete;

    /// Once at start-up: keeps the leaderboard action, hands itself to the rate prompt,
    /// wires the win/lose buttons, takes the controller and its canvases, starts listening
    /// to the back key, quitRemember = 0.
    void Init(std::function<void()> showLeaderboard);

    /// Back key and the quit panel's No/close buttons: toggles the quit panel, putting
    /// back the win or lose panel it displaced; does nothing during the table-cleared show.
    void QuitPopFN();
    /// Fills the six win panel texts, in the order layout, wins, time, cards, moves, score.
    void YouWin(const std::string& time, const std::string& totalWin, const std::string& cardsRem,
                const std::string& totalMoves, const std::string& score,
                const std::string& layoutString);
    /// Opens the win panel.
    void youWinCheck();
    /// Shows "draw a card" over the stock for one second (restarts a display in progress).
    void hintDrawCardDisplay();

    /// The lose panel shows the last move on a winning line, or not (none).
    void showWinningLine(std::optional<int> moves);
    /// The table is empty after a line shown to its end: New Game asks for attention, Hint
    /// and Undo are off, and the New Game popup offers the next deal unless a panel is up.
    void offerNextDeal();

    /// Whether a panel is open over the table; the quit panel and the New Game popup
    /// count only with `countQuitAndNewGame`.
    bool panelOpen(bool countQuitAndNewGame = true) const;
    /// Opens the settings panel of the record's orientation.
    void settingsPanelOn();
    /// Closes the settings panel of the record's orientation.
    void settingsPanelOff();

    // Settings sub-panel toggles: each closes one panel and opens the other.
    /// Theme panel <-> settings panel of the current orientation.
    void ThemeButton();
    /// Statistics panel <-> settings panel.
    void StatisticsButton();
    /// Layout picker <-> settings panel; closing the picker here rebuilds the layout list.
    void LayoutButton();
    /// How-to-play panel <-> settings panel (the first-time panel does not reopen settings).
    void HowToPlayFN();

    // Open = activate + opening trigger; close = enable animator + closing trigger.
    void YouwinPopPanelOn() override;
    void YouwinPopPanelOff();
    void YouLoosePopOn();
    void YouLoosePopOff();
    void SettingLandScapeOn();
    void SettingLandScapeOff();
    void SettingPortraitOn();
    void SettingPortraitOff();
    void ThemePanelLandscapeOn();
    void ThemePanelLandscapeOff();
    void ThemePanelPortraitOn();
    void ThemePanelPortraitOff();
    void StatisticsPanelOn();
    void StatisticsPanelOff();
    void LayoutPanelOn();
    void LayoutPanelOff();
    void HowToPlayPanelOn();
    void HowToPlayPanelOff();
    void QuitPanelOn();
    void QuitPanelOff();
    void NewGamePopOn();
    void NewGamePopOff();
    /// The New Game popup and the deal number panel go at once, without their clips.
    void closeDealChoices();
    /// New Game makes room for its popup: every panel over the table and the quit panel go
    /// at once, without their clips.
    void clearForNewGame();

    /// What a panel is to the rest of the game.
    enum class PanelRole {
        /// Over the table (settings and its sub-panels, statistics, the layout picker,
        /// how-to-play, the theme previews): the bars' aids leave the table alone, New Game
        /// and the back key take it away.
        overTable,
        /// Says how a deal ended (the win and lose panels, the rate prompt): it blocks the
        /// bars too, and the back key sets it aside for the quit panel.
        dealEnd,
        /// The New Game popup and the deal number keypad, which the bar itself opens: they
        /// count as open only when asked, and the back key takes them away.
        dealChoice,
        /// The quit panel.
        quit,
    };
    /// The panels that are up, in one fixed order (the headless dump's).
    std::vector<engine::SceneObject*> openPanels() const;

    /// The rate prompt's way to the record: the controller's game record and its save.
    GameValues& gameRecord() override;
    void saveRecords() override;

  private:
    void showLeaderBoard();
    void YouWinrestartLevel();
    void YouWinReplayDeal();
    void YouLoserestartLevel();
    void YouLoseReplayDeal();
    void winPopClose();
    void gameOverClose();
    void showAds();
    // What the win and lose panels' buttons share once their panel is hidden.
    void hideWinPanelAtOnce();
    void hideLosePanelAtOnce();
    /// The win or lose panel's New Deal or Replay: the panel goes and the deal starts,
    /// or, when the controller refuses the deal, nothing changes.
    void dealAgain(engine::SceneObject* endPanel, bool isreplay);
    void backToEmptyTable();
    /// The bars' state of an empty table: input on, New Game asking for attention, Hint and
    /// Undo off.
    void emptyTable();
    engine::Routine hintCardDisplayTime();
    /// Closes every registered panel of `roles` that is up: through its closing clip, or at
    /// once without one.
    void closeAll(std::initializer_list<PanelRole> roles, bool withClips);
    /// Opens or closes a registered panel (named by its field) through its clips' triggers.
    void openPanel(engine::SceneObject* popUpsHandler::*which);
    void closePanel(engine::SceneObject* popUpsHandler::*which);
    /// The settings and theme panels of the record's orientation.
    bool portrait() const;

    engine::Engine& engine_;
    gameManagerScript& host_;
    canvasReferences& canvasReferenceScript;
    /// Which panel the quit panel has displaced, to put back when it closes.
    enum QuitMemory : int { nothing = 0, winPanel = 1, losePanel = 2, ratePrompt = 3 };
    QuitMemory quitRemember = QuitMemory::nothing;
    std::function<void()> _showLeaderboardAction;
    engine::RoutineHandle hintDisplay_;
    std::uint64_t backListener_ = 0;
};
