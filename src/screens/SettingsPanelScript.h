#pragma once
// The settings panel's component; the portrait and the landscape panel each carry one.
// Seven switches change the game record at once (orientation, automatic hint, card
// animation, left-hand mode, music, sound, win celebration), an eighth the preference
// "winnable deals only", a ninth the preference "hints that win", and all show their
// state; five
// buttons swap the panel for the theme panel, the statistics panel, the layout picker or
// the how-to-play panel through the panel controller, or show the leaderboard. The close
// buttons of those sub-panels are wired here too, so each of them leads back to the
// settings panel. Closing the panel saves both records; nothing is saved before that.

#include <vector>

#include "platform/Picture.h"
#include "screens/ShownWatch.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class DealPicker;
class DealReview;
struct GameValues;
class popUpsHandler;
class orientationDetector;
class gameManagerScript;

class SettingsPanelScript {
  public:
    // Buttons (scene objects carrying a Button part).
    engine::SceneObject* OrientationButton = nullptr;    ///< switch: portrait or landscape
    engine::SceneObject* ThemesButton = nullptr;         ///< opens the theme panel
    engine::SceneObject* HowToPlay = nullptr;            ///< opens the how-to-play panel
    engine::SceneObject* StatisticsButton = nullptr;     ///< opens the statistics panel
    engine::SceneObject* AnimationButton = nullptr;      ///< switch: record field Animation
    engine::SceneObject* LeftHandButton = nullptr;       ///< switch: record field LeftHandMode
    engine::SceneObject* AutomaticHintButton = nullptr;  ///< switch: record field AutomaticHint
    engine::SceneObject* MusicButton = nullptr;          ///< switch: record field Music
    engine::SceneObject* SoundButton = nullptr;          ///< switch: record field Sound
    engine::SceneObject* EndAnimation = nullptr;         ///< switch: record field EndAnimation
    /// Switch: new deals only among those the solver proves winnable (a preference, not a
    /// record field).
    engine::SceneObject* WinnableDealsButton = nullptr;
    /// Switch: hints follow a winning line (a preference, not a record field).
    engine::SceneObject* WinningHintsButton = nullptr;
    engine::SceneObject* SettingsDone = nullptr;   ///< closes the panel
    engine::SceneObject* SettingsClose = nullptr;  ///< closes the panel
    /// Closes the panel too (a tap beside it); enabled only while the panel is fully open.
    engine::SceneObject* PanelButton = nullptr;
    // The sub-panels' ways back, each of which returns to the settings panel.
    engine::SceneObject* ThemePanelButton = nullptr;
    engine::SceneObject* ThemePanelClose = nullptr;
    engine::SceneObject* StatisticsCloseButton = nullptr;
    engine::SceneObject* StatisticsDoneButton = nullptr;
    engine::SceneObject* StatisticsPanelButton = nullptr;
    engine::SceneObject* LayoutButton = nullptr;  ///< opens the layout picker
    engine::SceneObject* LayoutPanelButton = nullptr;
    engine::SceneObject* LayoutCloseButton = nullptr;
    engine::SceneObject* LayoutDoneButton = nullptr;
    engine::SceneObject* HowToPlayPanelButton = nullptr;
    engine::SceneObject* HowToPlayClose = nullptr;
    engine::SceneObject* LeaderBoardButton = nullptr;  ///< shows the leaderboard
    /// The controller's scene object; kept for the scene, read by nothing.
    engine::SceneObject* gameManagerObject = nullptr;
    /// Entry 0: a switch's off picture, entry 1: its on picture.
    std::vector<engine::PicturePtr> OnOffSprite;
    /// Entry 0: landscape, entry 1: portrait.
    std::vector<engine::PicturePtr> OrientationSprites;
    /// The panel's scrolling content (an object carrying a ScrollView part); scrolls only
    /// while the panel is fully open.
    engine::SceneObject* SettingsScrollRect = nullptr;
    popUpsHandler* popUpHandlerScript = nullptr;
    orientationDetector* orientationScript = nullptr;
    /// The record whose switches the panel shows and sets, and the deal picker whose
    /// winnable-deals switch it holds.
    GameValues* gameValues = nullptr;
    DealPicker* dealPicker = nullptr;
    /// The holder of the hints-that-win switch.
    DealReview* dealReview = nullptr;
    /// The component of the other orientation's panel, which the orientation switch
    /// shows in this one's place (wired by the scene).
    SettingsPanelScript* otherInstance = nullptr;
    /// True on the portrait panel: which of the two trigger pairs drives this panel.
    bool portraitPanel = false;
    // Last, as a field named after its type hides the type for the rest of the class.
    ::gameManagerScript* gameManagerScript = nullptr;

    /// `panel` is the panel object this component sits on; from now on, on the first frame
    /// the panel is active after being hidden, the switches show the record. Both must
    /// outlive the component.
    SettingsPanelScript(engine::Engine& engine, engine::SceneObject& panel);
    SettingsPanelScript(const SettingsPanelScript&) = delete;
    SettingsPanelScript& operator=(const SettingsPanelScript&) = delete;

    /// The component's start, once every field is wired (the sub-panels included):
    /// buttonListners.
    void Start();
    /// Adds every click handler; the sub-panels' close buttons lose their other handlers
    /// first, so that whichever instance wires them last owns them.
    void buttonListners();
    /// Shows the record on the seven switches.
    void initialButtonSpriteSetup();

    /// The how-to-play close button works from now on, even before the settings panel has
    /// ever been opened (the first-time help shows the panel over the table).
    void AddCloseButtonFunctionHowToPLayFtue();
    /// Logs "HOWTO" and toggles the how-to-play panel against the settings panel.
    void howToPlayButtonFN();
    /// End of the opening clip (also called when the panel replaces the other
    /// orientation's): the animator stops, the panel's background button and scrolling
    /// come on.
    void SettingsPanelAnimatorDisable();
    /// End of the closing clip: scrolling and the background button go off and the panel
    /// is hidden.
    void SettingsPanelPopOffFromAnimator();

    /// Closes the panel with its animation and saves both records.
    void deactiveSettingsPanel();
    /// Swaps the two instances, already open, and applies the other orientation.
    void orientationButtonFunction();
    /// Turns the game to portrait (true) or landscape as the orientation switch does: the
    /// record, the scene and, when a settings panel is up, the other orientation's panel in
    /// its place (a screen turned by the player does it from outside the panel). Refused
    /// (false, nothing changed) while a theme panel or its preview is up, since their
    /// choices not yet set live in one variant only.
    static bool turnGame(popUpsHandler& panels, GameValues& record,
                         orientationDetector* orientation, bool portrait);
    void themesButtonFunction();
    void statisticsButtonFuntion();
    void layoutButtonFunction();
    /// Closes the panel (which saves), then asks the controller for the leaderboard.
    void leaderBoardShowButtonFunction();
    // The on/off switches: each flips its record field and its picture at once.
    void AnimationButtonFunction();
    void AutomaticHintButtonFunction();
    void leftHandButtonFunction();
    void musicButtonFunction();
    void SoundButtonFunction();
    void EndAnimationButtonFunction();
    void winnableDealsButtonFunction();
    void winningHintsButtonFunction();
    /// Mirrors the current layout for the record's hand mode.
    void lefthandModeLayout();

  private:
    /// Sets the picture of `button` to entry 1 of `pictures` when `on`, else entry 0.
    static void show(engine::SceneObject* button, const std::vector<engine::PicturePtr>& pictures,
                     bool on);

    /// Its first frame shown after being hidden.
    void shown();

    engine::Engine& engine_;
    engine::SceneObject& panel_;
    ShownWatch shown_;
};
