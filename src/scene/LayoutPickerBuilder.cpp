#include "scene/LayoutPickerBuilder.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "art/Catalog.h"
#include "art/LayoutPictures.h"
#include "art/UiPictures.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "rules/LayoutCatalog.h"
#include "scene/UiKit.h"
#include "screens/PanelTriggers.h"
#include "screens/popUpsHandler.h"

namespace scene {

namespace {

using engine::SceneObject;
using engine::Vec2;

// On a wide canvas the panel is as tall as the room between the bars, so all six switches
// show at once without scrolling; a tall canvas has height to spare but little width, so
// there the rows grow taller (a finger's size on a phone) and their words larger.
struct Arrangement {
    Vec2 panel;
    float rowHeight, rowGap, nameSize, cardsSize;
};
constexpr Arrangement kWide{{900, 760}, 74, 6, 40, 30};
constexpr Arrangement kTall{{940, 1220}, 128, 12, 44, 34};
constexpr Vec2 kRowSize{780, 74};
constexpr float kViewWidth = 800;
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
    ui::label(engine, "Cards", row, std::to_string(data.cardTurnCheck()) + " cards", {70, 0},
              kWide.cardsSize, ui::kMuted)
        .setSize({150, kRowSize.y});
    const std::vector<Vec2> cards(data.geometry.slots.begin(),
                                  data.geometry.slots.begin() + data.cardTurnCheck());
    still(ui::picture(
        engine, "Plan", row,
        art::LayoutPictures::plan(name, cards, {layouts::kCardWidth, layouts::kCardHeight},
                                  kPlanSize.x, kPlanSize.y),
        {kRowSize.x / 2 - kPlanSize.x / 2 - 22, 0}, kPlanSize));
    return row;
}

float listHeight(const Arrangement& a) {
    return layouts::kLayoutCount * (a.rowHeight + a.rowGap);
}

struct PickerParts {
    SceneObject* panel = nullptr;
    SceneObject* view = nullptr;
    std::array<SceneObject*, layouts::kLayoutCount> rows{};
};

void apply(const PickerParts& parts, const Arrangement& a) {
    const Vec2 half = a.panel * 0.5f;
    SceneObject& panel = *parts.panel;
    panel.setSize(a.panel);
    SceneObject& frame = *panel.find("Frame");
    frame.setSize(a.panel);
    frame.image()->setPicture(art::UiPictures::popupFrame(a.panel.x, a.panel.y, 110));
    panel.find("Title")->setLocalPosition({0, half.y - 72});
    panel.find("LayoutCloseButton")->setLocalPosition(ui::closeCrossPlace(a.panel));
    panel.find("LayoutDoneButton")->setLocalPosition({0, -half.y + 62});
    panel.find("Note")->setLocalPosition({0, -half.y + 128});
    const float height = listHeight(a);
    // The list fills the panel between the title band and the note.
    parts.view->setSize({kViewWidth, a.panel.y - 280});
    parts.view->scrollView()->content->setSize({kViewWidth, height});
    float y = height / 2 - (a.rowHeight + a.rowGap) / 2;
    for (SceneObject* row : parts.rows) {
        if (row == nullptr) continue;
        row->setLocalPosition({0, y});
        row->setSize({kRowSize.x, a.rowHeight});
        row->image()->setPicture(art::UiPictures::panel(kRowSize.x, a.rowHeight));
        row->find("Name")->text()->setFontSize(a.nameSize);
        row->find("Cards")->text()->setFontSize(a.cardsSize);
        y -= a.rowHeight + a.rowGap;
    }
}

bool tall(const SceneObject& panel) {
    const SceneObject* canvas = panel.parent();
    return canvas != nullptr && canvas->size().y > canvas->size().x;
}

// Lays the picker out for its canvas's shape now, and again when the shape changes (only
// then: setting the same places every frame would keep an idle window redrawing).
void keepArranged(engine::Engine& engine, const PickerParts& parts) {
    auto shownTall = std::make_shared<bool>(tall(*parts.panel));
    apply(parts, *shownTall ? kTall : kWide);
    engine.scheduler.addUpdate(parts.panel, [parts, shownTall] {
        const bool now = tall(*parts.panel);
        if (now == *shownTall) return;
        *shownTall = now;
        apply(parts, now ? kTall : kWide);
    });
}

}  // namespace

std::unique_ptr<LayoutsPopManager> buildLayoutPicker(engine::Engine& engine,
                                                     const art::Catalog& catalog,
                                                     popUpsHandler& panels,
                                                     gameManagerScript& controller) {
    SceneObject& root = *panels.LayoutsPop;
    auto picker = std::make_unique<LayoutsPopManager>(root);
    picker->managerScript = &controller;
    picker->gameValues = &controller.gameTempValueSave;
    // Built in place, then laid out for the canvas's shape by keepArranged.
    SceneObject& view = ui::scrollList(engine, "LayoutScrollRect", root, {0, 12},
                                       {kViewWidth, kWide.panel.y - 280}, listHeight(kWide));
    SceneObject& content = *view.scrollView()->content;
    picker->LayoutScrollRect = &view;

    SceneObject** switches[layouts::kLayoutCount] = {
        &picker->TripeaksButton, &picker->FlowersButton,   &picker->PyramidButton,
        &picker->AirplaneButton, &picker->TwinPeaksButton, &picker->GridlockButton};
    PickerParts parts{&root, &view, {}};
    for (const layouts::LayoutData* data : layouts::allLayouts()) {
        const int k = data->number;
        *switches[k] = &layoutRow(engine, content, *data, 0, picker->TickArray[k]);
        parts.rows[k] = *switches[k];
    }

    ui::label(engine, "Note", root, "Deals come from ticked layouts; one stays on.", {0, 0}, 30,
              ui::kMuted)
        .setSize({kWide.panel.x - 100, 44});
    // The settings panel, which opens the picker, wires these and the tap beside it.
    ui::closeCross(engine, catalog, "LayoutCloseButton", root);
    ui::button(engine, "LayoutDoneButton", root, art::ButtonColor::Green, "Done", {0, 0},
               {240, 76});
    keepArranged(engine, parts);

    LayoutsPopManager* events = picker.get();
    root.animator()->onClipEnd(triggers::kLayouts.open,
                               [events] { events->LayoutPanelAnimatorDisable(); });
    root.animator()->onClipEnd(triggers::kLayouts.close,
                               [events] { events->LayoutPopOffFromAnimator(); });
    return picker;
}

}  // namespace scene
