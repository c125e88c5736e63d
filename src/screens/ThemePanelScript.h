#pragma once
// The theme panel's component (one for the portrait and one for the landscape panel): three
// tabs, each a scrolling grid of choices (face sets, card backs, backgrounds). A choice is
// only marked, pending, until Done or the preview's Set applies it; the tab shown last is
// kept in the record's `themeValue` and is the one the panel opens on.
//
// A pending choice goes back to the record's value only when its own tab is opened other
// than on the way back from the preview; the other tabs keep theirs, also across closing
// and reopening the panel.

#include <array>
#include <vector>

#include "platform/Picture.h"
#include "screens/ShownWatch.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
struct GameValues;
class gameManagerScript;
class popUpsHandler;
class previewPanel;

class ThemePanelScript {
  public:
    /// The controller, which dresses the table in a new theme.
    gameManagerScript* GameManager = nullptr;
    /// The record whose theme values the panel shows and sets.
    GameValues* gameValues = nullptr;
    /// The panel controller, which Done goes back through.
    popUpsHandler* popUpsHandlerScript = nullptr;
    /// The three tab pages: card faces, card backs, backgrounds.
    engine::SceneObject* CardsPanel = nullptr;
    engine::SceneObject* CardBackPanel = nullptr;
    engine::SceneObject* BackgroundPanel = nullptr;
    engine::SceneObject* PreviewPanel = nullptr;
    // Objects carrying a Button part.
    engine::SceneObject* CardsButton = nullptr;
    engine::SceneObject* CardBackButton = nullptr;
    engine::SceneObject* BackgroundButton = nullptr;
    engine::SceneObject* PreviewButton = nullptr;
    engine::SceneObject* DoneButton = nullptr;
    /// Each tab button's look: entry 0 unselected, entry 1 selected.
    std::array<engine::PicturePtr, 2> CardButtonSprites{};
    std::array<engine::PicturePtr, 2> CardBackButtonSprites{};
    std::array<engine::PicturePtr, 2> BackgroundButtonSprites{};
    /// The selection marks, one per choice, in the order of the controller's pictures.
    std::vector<engine::SceneObject*> cardFaceSelections;
    std::vector<engine::SceneObject*> cardBackSelections;
    std::vector<engine::SceneObject*> backgroundSelections;
    previewPanel* previewPanelScript = nullptr;
    /// Set while coming back from the preview, so that the pending choice stays marked.
    bool isFromPreview = false;
    // Objects carrying a ScrollView part; they scroll only while the panel is fully open.
    engine::SceneObject* CardFrontScrollRect = nullptr;
    engine::SceneObject* CardBackScrollRect = nullptr;
    engine::SceneObject* BackgroundScrollRect = nullptr;

    /// `panel` is the theme panel object this component sits on. The first time it is shown
    /// the component starts (`inititialize`, after the records are loaded); every time it is
    /// shown its marks are reset and the tab of `themeValue` opens. Both must outlive it.
    ThemePanelScript(engine::Engine& engine, engine::SceneObject& panel);

    /// Registers the tab, Preview and Done handlers; the pending choices become the record's.
    void inititialize();
    /// The choice buttons of the three grids: marks choice `value` as pending.
    void CardFrontSelector(int value);
    void CardBackSelector(int value);
    void BackgroundSelector(int value);
    /// Applies the pending choices to the record and the table (nothing is written to disk).
    void SetFN();
    /// End of the closing clip: hides the panel, stops its three scroll views.
    void ThemePanelPopOffFromAnimator();
    /// End of the opening clip: disables the panel's animator, lets the three views scroll.
    void ThemePanelAnimatorDisable();

    /// The theme panel object.
    engine::SceneObject& panel() const { return panel_; }

  private:
    enum class Tab { CardFaces = 0, CardBacks = 1, Backgrounds = 2 };
    struct TabParts;
    TabParts parts(Tab tab);
    void OnEnable();
    void openTab(Tab tab);
    void choose(Tab tab, int value);
    void previewButtonFN();
    void doneButtonFN();

    engine::SceneObject& panel_;
    bool started_ = false;
    int tempCardValue = 0;
    int tempCardBackValue = 0;
    int tempBackgroundValues = 0;
    ShownWatch shown_;
};
