#include "scene/LayoutPickerBuilder.h"

#include <string>
#include <vector>

#include "art/Catalog.h"
#include "art/Icons.h"
#include "art/LayoutPictures.h"
#include "platform/Engine.h"
#include "rules/LayoutCatalog.h"
#include "rules/LayoutData.h"
#include "rules/LayoutGeometry.h"
#include "scene/UiKit.h"
#include "screens/PanelObject.h"
#include "screens/PanelTriggers.h"
#include "screens/popUpsHandler.h"

namespace scene {

namespace {

using engine::SceneObject;
using engine::Vec2;

// The panel is as tall as the room between the bars in landscape, so all six switches
// show at once without scrolling.
constexpr Vec2 kViewSize{800, 480};
constexpr Vec2 kRowSize{780, 74};
constexpr float kRowGap = 6;
constexpr float kBoxSize = 56;
constexpr Vec2 kPlanSize{170, 62};

// Pictures inside a switch must leave its presses to the switch.
SceneObject& still(SceneObject& object) {
    if (object.image()) object.image()->raycastTarget = false;
    return object;
}

// One switch of the list: the row itself is the button, so a press anywhere on it counts.
SceneObject& layoutRow(engine::Engine& engine, SceneObject& content,
                       const layouts::LayoutData& data, float y, SceneObject*& tick) {
    const std::string name(data.name);
    SceneObject& row =
        ui::picture(engine, name + "Button", content,
                    art::UiPictures::panel(kRowSize.x, kRowSize.y), {0, y}, kRowSize);
    row.addButton();
    const float left = -kRowSize.x / 2;
    SceneObject& box =
        still(ui::picture(engine, "CheckBox", row, art::LayoutPictures::checkBox(kBoxSize),
                          {left + 56, 0}, {kBoxSize, kBoxSize}));
    tick = &still(ui::picture(engine, "Tick", box, art::LayoutPictures::tick(kBoxSize), {0, 0},
                              {kBoxSize, kBoxSize}));
    SceneObject& title =
        ui::label(engine, "Name", row, name, {left + 250, 0}, 40, ui::kLight, true);
    title.setSize({280, kRowSize.y});
    title.text()->setAlignment(engine::TextAlign::Left);
    ui::label(engine, "Cards", row, std::to_string(data.cardTurnCheck()) + " cards", {70, 0}, 30,
              ui::kMuted)
        .setSize({150, kRowSize.y});
    std::vector<Vec2> cards;
    if (const layouts::LayoutGeometry* geometry = layouts::layoutGeometry(data.number)) {
        cards.assign(geometry->slots.begin(), geometry->slots.begin() + data.cardTurnCheck());
    }
    still(ui::picture(
        engine, "Plan", row,
        art::LayoutPictures::plan(name, cards, {layouts::kCardWidth, layouts::kCardHeight},
                                  kPlanSize.x, kPlanSize.y),
        {kRowSize.x / 2 - kPlanSize.x / 2 - 22, 0}, kPlanSize));
    return row;
}

}  // namespace

std::unique_ptr<LayoutsPopManager> buildLayoutPicker(engine::Engine& engine,
                                                     const art::Catalog& catalog,
                                                     popUpsHandler& panels,
                                                     gameManagerScript& controller) {
    SceneObject& root = *panels.LayoutsPop;
    auto picker = std::make_unique<LayoutsPopManager>(root);
    picker->managerScript = &controller;
    const Vec2 size = root.size();

    const float height = layouts::kLayoutCount * (kRowSize.y + kRowGap);
    SceneObject& view =
        ui::scrollList(engine, "LayoutScrollRect", root, {0, 12}, kViewSize, height);
    SceneObject& content = *view.scrollView()->content;
    picker->LayoutScrollRect = &view;

    SceneObject** switches[layouts::kLayoutCount] = {
        &picker->TripeaksButton, &picker->FlowersButton,   &picker->PyramidButton,
        &picker->AirplaneButton, &picker->TwinPeaksButton, &picker->GridlockButton};
    float y = height / 2 - (kRowSize.y + kRowGap) / 2;
    for (int k = 0; k < layouts::kLayoutCount; ++k) {
        if (const layouts::LayoutData* data = layouts::layoutByNumber(k))
            *switches[k] = &layoutRow(engine, content, *data, y, picker->TickArray[k]);
        y -= kRowSize.y + kRowGap;
    }

    ui::label(engine, "Note", root, "Deals come from ticked layouts; one stays on.",
              {0, -size.y / 2 + 128}, 30, ui::kMuted)
        .setSize({size.x - 100, 44});
    SceneObject& close = ui::iconButton(engine, "LayoutCloseButton", root,
                                        catalog.ui("icon/" + art::Icons::id(art::Icon::Close)),
                                        {size.x / 2 - 64, size.y / 2 - 58}, 76);
    SceneObject& done = ui::button(engine, "LayoutDoneButton", root, art::ButtonColor::Green,
                                   "Done", {0, -size.y / 2 + 62}, {240, 76});
    SceneObject& beside = *root.find("LayoutPanelButton");
    beside.addButton();
    popUpsHandler* handler = &panels;
    for (SceneObject* way : {&close, &done, &beside})
        panel::onClick(way, [handler] { handler->LayoutButton(); });

    LayoutsPopManager* events = picker.get();
    root.animator()->onClipEnd(triggers::kLayouts.open,
                               [events] { events->LayoutPanelAnimatorDisable(); });
    root.animator()->onClipEnd(triggers::kLayouts.close,
                               [events] { events->LayoutPopOffFromAnimator(); });
    return picker;
}

}  // namespace scene
