/*
 * Puts a caption and a row of tabs, one for each entry of the component's Buttons, on the New Game
 * popup, then hands the tabs, their two pictures and the picker to a DifficultyChoice and starts
 * it.
 */
#include "scene/DifficultyBuilder.h"

#include "art/UiPictures.h"
#include "platform/SceneObject.h"
#include "scene/UiKit.h"

namespace scene {

namespace {

constexpr engine::Vec2 kTab{220, 96};
constexpr float kTabStep = kTab.x + 16;
constexpr float kCaptionAbove = 80;

}  // namespace

std::unique_ptr<DifficultyChoice> buildDifficultyChoice(engine::Engine& engine,
                                                        engine::SceneObject& newGamePop, float y,
                                                        DealPicker& picker) {
    auto choice = std::make_unique<DifficultyChoice>();
    ui::label(engine, "DifficultyCaption", newGamePop, "Difficulty of new deals",
              {0, y + kCaptionAbove}, ui::kSmallestText + 2, ui::kMuted)
        .setSize({900, 50});
    const char* names[] = {"DifficultyAny", "DifficultyEasy", "DifficultyMedium", "DifficultyHard"};
    // The index picks the name, the Difficulty value and the button slot at once, so their orders
    // must agree. Subtracting 1.5 centres four tabs: with a step of 236 their middles fall at
    // -354, -118, 118 and 354.
    for (std::size_t i = 0; i < choice->Buttons.size(); ++i) {
        const std::string caption(DealPicker::difficultyName(static_cast<Difficulty>(i)));
        engine::SceneObject& tab =
            ui::button(engine, names[i], newGamePop, art::ButtonColor::Grey, caption,
                       {kTabStep * (static_cast<float>(i) - 1.5f), y}, kTab);
        ui::growToTouchTarget(tab);
        choice->Buttons[i] = &tab;
    }
    choice->Sprites = {art::UiPictures::button(art::ButtonColor::Grey, kTab.x, kTab.y),
                       art::UiPictures::button(art::ButtonColor::Green, kTab.x, kTab.y)};
    choice->dealPicker = &picker;
    // Start comes last, once buttons, sprites and picker are in place.
    choice->Start();
    return choice;
}

}  // namespace scene
