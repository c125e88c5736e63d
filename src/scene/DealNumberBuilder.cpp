#include "scene/DealNumberBuilder.h"

#include <string>

#include "controller/gameManagerScript.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "scene/UiKit.h"
#include "screens/PanelObject.h"
#include "screens/PanelTriggers.h"

namespace scene {

namespace {

using engine::SceneObject;
using engine::Vec2;

// The keypad: three keys a row, four rows, as on a phone.
constexpr Vec2 kKey{180, 100};
constexpr float kKeyStep = 200;
constexpr float kRowStep = 116;
constexpr float kFirstRow = 40;

Vec2 keyAt(int row, int column) {
    return {static_cast<float>(column - 1) * kKeyStep,
            kFirstRow - static_cast<float>(row) * kRowStep};
}

}  // namespace

std::unique_ptr<DealNumberPop> buildDealNumber(engine::Engine& engine, const art::Catalog& catalog,
                                               SceneObject& panel, SceneObject& newGamePop,
                                               gameManagerScript& controller) {
    auto pop = std::make_unique<DealNumberPop>();
    DealNumberPop& p = *pop;
    p.panel = &panel;
    p.NewGamePop = &newGamePop;
    p.GameManager = &controller;
    p.gameValues = &controller.gameTempValueSave;

    SceneObject& plate = ui::picture(engine, "NumberPlate", panel, art::UiPictures::panel(560, 100),
                                     {0, 215}, {560, 96});
    plate.image()->raycastTarget = false;
    p.NumberText = &ui::label(engine, "NumberText", panel, "", {0, 215}, 52, ui::kLight, true);
    p.NumberText->setSize({540, 90});
    p.LayoutText = &ui::label(engine, "LayoutText", panel, "", {0, 140}, 30, ui::kMuted);
    p.LayoutText->setSize({560, 44});
    for (int digit = 1; digit <= 9; ++digit) {
        p.DigitButtons[digit] =
            &ui::button(engine, "Digit" + std::to_string(digit), panel, art::ButtonColor::Blue,
                        std::to_string(digit), keyAt((digit - 1) / 3, (digit - 1) % 3), kKey);
    }
    p.DeleteButton = &ui::button(engine, "DeleteButton", panel, art::ButtonColor::Grey, "Del",
                                 keyAt(3, 0), kKey);
    p.DigitButtons[0] =
        &ui::button(engine, "Digit0", panel, art::ButtonColor::Blue, "0", keyAt(3, 1), kKey);
    p.PlayButton = &ui::button(engine, "PlayDealButton", panel, art::ButtonColor::Green, "Play",
                               keyAt(3, 2), kKey);
    p.CloseButton = &ui::closeCross(engine, catalog, "DealNumberClose", panel);

    DealNumberPop* events = pop.get();
    panel.animator()->onClipEnd(triggers::kDealNumber.open,
                                [events] { events->OpenedFromAnimator(); });
    panel.animator()->onClipEnd(triggers::kDealNumber.close,
                                [events] { events->ClosedFromAnimator(); });

    SceneObject& opener =
        ui::button(engine, "DealNumberButton", newGamePop, art::ButtonColor::Purple,
                   "Play Deal Number", {0, -226}, {380, 76});
    panel::onClick(&opener, [events] { events->open(); });
    pop->Start();
    return pop;
}

}  // namespace scene
