#pragma once
// The layout picker's component: six switches, one per layout, that turn a layout on or off
// for the random choice of the next deals. The choice is the game record's `layoutsArray`
// (entry k is k while layout k is on, 9 while it is off) and is changed at once; the last
// layout that is on cannot be switched off. Each switch's tick mark shows its state.

#include <array>

#include "rules/LayoutCatalog.h"

namespace engine {
class SceneObject;
}
struct GameValues;
class gameManagerScript;

class LayoutsPopManager {
  public:
    // The switches of layouts 0 to 5 (objects carrying a Button part).
    engine::SceneObject* TripeaksButton = nullptr;
    engine::SceneObject* FlowersButton = nullptr;
    engine::SceneObject* PyramidButton = nullptr;
    engine::SceneObject* AirplaneButton = nullptr;
    engine::SceneObject* TwinPeaksButton = nullptr;
    engine::SceneObject* GridlockButton = nullptr;
    /// Entry k: the tick mark of layout k, active exactly while layout k is on.
    std::array<engine::SceneObject*, layouts::kLayoutCount> TickArray{};
    gameManagerScript* managerScript = nullptr;
    /// The record whose `layoutsArray` the switches show and set.
    GameValues* gameValues = nullptr;
    /// The scrolling list; it scrolls only while the panel is fully open.
    engine::SceneObject* LayoutScrollRect = nullptr;

    /// `panel` is the picker's panel object (with its animator); it must outlive this.
    explicit LayoutsPopManager(engine::SceneObject& panel) : panel_(panel) {}

    /// Once at start-up, after the controller has built its `layoutList`: wires the six
    /// switches and draws the tick marks from the record.
    void Init();
    /// End of the opening clip: the animator lets go and the list scrolls.
    void LayoutPanelAnimatorDisable();
    /// End of the closing clip: the panel is hidden and the list stops scrolling.
    void LayoutPopOffFromAnimator();

  private:
    void tripeaksButtonFN();
    void flowersButtonFN();
    void pyramidButtonFN();
    void airplaneButtonFN();
    void twinpeaksButtonFN();
    void gridlockButtonFN();
    /// Turns layout `k` off (unless it is the last one on) or on.
    void switchLayout(int k);

    engine::SceneObject& panel_;
    int atLeastOneLayoutTracker = 0;
};
