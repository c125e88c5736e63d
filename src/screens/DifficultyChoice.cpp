/*
 * Turns a tab press into the deal picker's difficulty, then lights the tab from what the picker
 * reports, so the picker remains the only holder of the choice.
 */
#include "screens/DifficultyChoice.h"

#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "screens/PanelObject.h"

void DifficultyChoice::Start() {
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        // The tab's index is its Difficulty value, so the two orders must match.
        const auto difficulty = static_cast<Difficulty>(i);
        panel::onClick(Buttons[i], [this, difficulty] { choose(difficulty); });
    }
    show();
}

void DifficultyChoice::choose(Difficulty difficulty) {
    if (dealPicker != nullptr) dealPicker->setDifficulty(difficulty);
    show();
}

void DifficultyChoice::show() {
    // Without a picker the Any tab is lit, whichever was pressed.
    const Difficulty chosen = dealPicker ? dealPicker->difficulty() : Difficulty::Any;
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        const engine::PicturePtr& picture = Sprites[static_cast<Difficulty>(i) == chosen ? 1 : 0];
        if (Buttons[i] != nullptr && picture) Buttons[i]->addImage().setPicture(picture);
    }
}
