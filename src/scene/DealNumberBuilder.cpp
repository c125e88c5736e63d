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

// The keypad: three keys a row, four rows, as on a phone; each key's press area a finger
// high, with a gap to the next.
constexpr Vec2 kKey{290, 132};
constexpr float kKeyStep = 320;
constexpr float kRowStep = 158;
constexpr float kFirstRow = 100;
constexpr Vec2 kPlateSize{920, 120};
constexpr float kPlateY = 310;
constexpr float kNumberSize = 46;
constexpr float kLayoutTextY = 215;
// On the New Game popup's bottom row, left of the Daily Deal's button.
constexpr Vec2 kOpenerSize{480, 120};
constexpr float kOpenerX = -250;
constexpr float kOpenerAboveBottom = 170;  // of the New Game popup

// Column 1 is the centre, and rows count downwards from kFirstRow. Digit 5 has row (5 - 1) / 3 = 1
// and column (5 - 1) % 3 = 1, which gives {0, 40 - 116} = {0, -76}. Keys of 180 by 100 leave gaps
// of 20 across and 16 down.
Vec2 keyAt(int row, int column) {
    return {static_cast<float>(column - 1) * kKeyStep,
            kFirstRow - static_cast<float>(row) * kRowStep};
}

SceneObject& key(engine::Engine& engine, const std::string& name, SceneObject& panel,
                 art::ButtonColor color, const std::string& caption, Vec2 at) {
    SceneObject& made = ui::button(engine, name, panel, color, caption, at, kKey);
    ui::growToTouchTarget(made);
    return made;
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

    SceneObject& plate =
        ui::picture(engine, "NumberPlate", panel,
                    art::UiPictures::panel(kPlateSize.x, kPlateSize.y), {0, kPlateY}, kPlateSize);
    plate.image()->raycastTarget = false;
    // Small enough for the longest it shows, the hint at a number out of range.
    p.NumberText =
        &ui::label(engine, "NumberText", panel, "", {0, kPlateY}, kNumberSize, ui::kLight, true);
    p.NumberText->setSize({kPlateSize.x - 20, kPlateSize.y - 10});
    p.LayoutText =
        &ui::label(engine, "LayoutText", panel, "", {0, kLayoutTextY}, ui::kBodyText, ui::kMuted);
    p.LayoutText->setSize({kPlateSize.x, 60});
    for (int digit = 1; digit <= 9; ++digit) {
        p.DigitButtons[digit] =
            &key(engine, "Digit" + std::to_string(digit), panel, art::ButtonColor::Blue,
                 std::to_string(digit), keyAt((digit - 1) / 3, (digit - 1) % 3));
    }
    p.DeleteButton =
        &key(engine, "DeleteButton", panel, art::ButtonColor::Grey, "Del", keyAt(3, 0));
    p.DigitButtons[0] = &key(engine, "Digit0", panel, art::ButtonColor::Blue, "0", keyAt(3, 1));
    p.PlayButton =
        &key(engine, "PlayDealButton", panel, art::ButtonColor::Green, "Play", keyAt(3, 2));
    p.CloseButton = &ui::closeCross(engine, catalog, "DealNumberClose", panel);

    DealNumberPop* events = pop.get();
    panel.animator()->onClipEnd(triggers::kDealNumber.open,
                                [events] { events->OpenedFromAnimator(); });
    panel.animator()->onClipEnd(triggers::kDealNumber.close,
                                [events] { events->ClosedFromAnimator(); });

    SceneObject& opener = ui::button(
        engine, "DealNumberButton", newGamePop, art::ButtonColor::Purple, "Play Deal Number",
        {kOpenerX, -newGamePop.size().y / 2 + kOpenerAboveBottom}, kOpenerSize);
    // Its long caption at the size of a label, to stay inside the button.
    opener.find("Label")->text()->setFontSize(ui::kBodyText);
    ui::growToTouchTarget(opener);
    panel::onClick(&opener, [events] { events->open(); });
    pop->Start();
    return pop;
}

}  // namespace scene
