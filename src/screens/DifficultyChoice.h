#pragma once
// The New Game popup's difficulty choice: four tabs (Any, Easy, Medium, Hard), the one
// chosen lit; a press chooses for every new deal from then on (kept in the preferences).

#include <array>

#include "controller/DealPicker.h"
#include "platform/Picture.h"

namespace engine {
class SceneObject;
}

class DifficultyChoice {
  public:
    /// The tabs, in the order of Difficulty.
    std::array<engine::SceneObject*, 4> Buttons{};
    /// The tabs' pictures: not chosen, chosen.
    std::array<engine::PicturePtr, 2> Sprites{};
    DealPicker* dealPicker = nullptr;

    /// Adds the tabs' click handlers and lights the stored choice; call once wired.
    void Start();
    /// Keeps `difficulty` for new deals and lights its tab.
    void choose(Difficulty difficulty);

  private:
    void show();
};
