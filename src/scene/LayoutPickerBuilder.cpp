/*
 * Fills the layout picker's panel with one switch per layout, a note, a Done button and a close
 * cross. The builder creates them at the origin and gathers them in a PickerParts; the function
 * given to followCanvasShape then calls arrange with the tall or the wide arrangement. arrange
 * derives the panel's size from the list's and hands each row to arrangeRow. The picker component
 * gets switches and ticks by layout number, and is called back when the panel's open and close
 * clips end.
 */
#include "scene/LayoutPickerBuilder.h"

#include <array>
#include <memory>
#include <string>
#include <tuple>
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

// A tall canvas has height to spare but little width: there the six switches stand in one
// column. A wide canvas has the width but not the height for six finger-high rows: there
// they stand in two columns of three. Either way every switch shows without scrolling.
struct Arrangement {
    float width;  ///< the panel's
    int columns;
    float rowWidth;
};
// The panel must stay wider than its list: the tall one leaves 40 units a side around a 960 row,
// the wide one 50 a side around two 760 rows and their 40 gap (1560 of 1660).
constexpr Arrangement kTall{1040, 1, 960};
constexpr Arrangement kWide{1660, 2, 760};
constexpr float kRowHeight = 150;
constexpr float kRowGap = 14;
constexpr float kColumnGap = 40;
constexpr float kTitleBand = 140;  // the frame's title band, and the close cross's press area
constexpr float kNoteHeight = 130;
constexpr float kDoneBand = 180;
constexpr Vec2 kDoneSize{320, 116};
constexpr float kBoxSize = 72;
constexpr Vec2 kPlanSize{240, 100};
constexpr float kNameSize = 46;

// Pictures inside a switch must leave its presses to the switch.
SceneObject& still(SceneObject& object) {
    if (object.image()) object.image()->raycastTarget = false;
    return object;
}

// One switch of the list: the row itself is the button, so a press anywhere on it counts.
// Its name stands over its size, between the check box and the layout's plan.
SceneObject& layoutRow(engine::Engine& engine, SceneObject& content,
                       const layouts::LayoutData& data, SceneObject*& tick) {
    // arrangeRow finds the children by the names given here (CheckBox, Name, Cards, Plan), so a
    // rename must be made in both places. Positions and the row's width are provisional until it
    // runs.
    const std::string name(data.name);
    SceneObject& row = ui::picture(engine, name + "Button", content, art::UiPictures::panel(),
                                   {0, 0}, {kTall.rowWidth, kRowHeight});
    row.addButton();
    SceneObject& box =
        still(ui::picture(engine, "CheckBox", row, art::LayoutPictures::checkBox(kBoxSize), {0, 0},
                          {kBoxSize, kBoxSize}));
    // The tick is a child of the box, so it moves along when arrangeRow places the box. The
    // caller's pointer is filled through the reference.
    tick = &still(ui::picture(engine, "Tick", box, art::LayoutPictures::tick(kBoxSize), {0, 0},
                              {kBoxSize, kBoxSize}));
    ui::label(engine, "Name", row, name, {0, 0}, kNameSize, ui::kLight, true)
        .text()
        ->setAlignment(engine::TextAlign::Left);
    ui::label(engine, "Cards", row, std::to_string(data.cardTurnCheck()) + " cards", {0, 0},
              ui::kSmallestText, ui::kMuted)
        .text()
        ->setAlignment(engine::TextAlign::Left);
    // Only the first cardTurnCheck() slots are drawn, the same number the size label shows; the
    // slots must hold at least that many.
    const std::vector<Vec2> cards(data.geometry.slots.begin(),
                                  data.geometry.slots.begin() + data.cardTurnCheck());
    still(ui::picture(
        engine, "Plan", row,
        art::LayoutPictures::plan(name, cards, {layouts::kCardWidth, layouts::kCardHeight},
                                  kPlanSize.x, kPlanSize.y),
        {0, 0}, kPlanSize));
    return row;
}

void arrangeRow(SceneObject& row, float width, Vec2 at) {
    row.setLocalPosition(at);
    row.setSize({width, kRowHeight});
    row.image()->setPicture(art::UiPictures::panel(width, kRowHeight));
    const float left = -width / 2;
    row.find("CheckBox")->setLocalPosition({left + 70, 0});
    const float textLeft = left + 136;
    // What the check box side (136), the plan and 40 units of spacing leave over. At width 960
    // that is 544: the text runs from -344 to 200 and the plan starts at 216. At 760 it is 344,
    // with the same gap of 16.
    const float textWidth = width - 136 - kPlanSize.x - 40;
    // Measured from the row's middle, the name covers -8 to 56 and the size -59 to -9, so the two
    // lines don't overlap and both fit in the 150 high row.
    for (auto [part, y, height] : {std::tuple{"Name", 24.0f, 64.0f}, {"Cards", -34.0f, 50.0f}}) {
        SceneObject& text = *row.find(part);
        text.setSize({textWidth, height});
        text.setLocalPosition({textLeft + textWidth / 2, y});
    }
    row.find("Plan")->setLocalPosition({width / 2 - kPlanSize.x / 2 - 24, 0});
}

// Rounds up, so an incomplete last line still gets its height: six layouts in two columns give (6
// + 1) / 2 = 3.
int rowsPerColumn(const Arrangement& a) {
    return (layouts::kLayoutCount + a.columns - 1) / a.columns;
}

// Gaps lie only between rows and columns, hence one fewer than there are of each. Six layouts give
// 960 by 970 on a tall canvas and 1560 by 478 on a wide one.
Vec2 listSize(const Arrangement& a) {
    const auto columns = static_cast<float>(a.columns);
    const auto rows = static_cast<float>(rowsPerColumn(a));
    return {columns * a.rowWidth + (columns - 1) * kColumnGap,
            rows * kRowHeight + (rows - 1) * kRowGap};
}

struct PickerParts {
    SceneObject* panel = nullptr;
    SceneObject* view = nullptr;
    SceneObject* cross = nullptr;
    SceneObject* note = nullptr;
    SceneObject* done = nullptr;
    std::array<SceneObject*, layouts::kLayoutCount> rows{};
};

void arrange(const PickerParts& parts, const Arrangement& a) {
    const Vec2 list = listSize(a);
    // The bands stack from top to bottom as title, list, note and Done, so the height is their
    // sum: 1420 tall, 928 wide. The positions below subtract the same bands and must change with
    // them.
    const Vec2 size{a.width, kTitleBand + list.y + kNoteHeight + kDoneBand};
    ui::resizePanel(*parts.panel, size, *parts.cross);
    const float top = size.y / 2 - kTitleBand;
    parts.view->setLocalPosition({0, top - list.y / 2});
    parts.view->setSize(list);
    // Content and view get the same size, which leaves nothing to scroll in either arrangement.
    parts.view->scrollView()->content->setSize(list);
    parts.view->scrollView()->setVerticalNormalizedPosition(1);
    // By number, line by line.
    for (int k = 0; k < layouts::kLayoutCount; ++k) {
        // A number that no layout claimed keeps its cell empty; the others don't move up.
        if (parts.rows[k] == nullptr) continue;
        const auto column = static_cast<float>(k % a.columns);
        const auto row = static_cast<float>(k / a.columns);
        // Coordinates start from the list's middle. In the wide arrangement number 4 is column 0,
        // row 2, which gives x = -780 + 380 = -400 and y = 239 - 75 - 328 = -164; number 5 stands
        // beside it at x = 400.
        arrangeRow(*parts.rows[k], a.rowWidth,
                   {-list.x / 2 + a.rowWidth / 2 + column * (a.rowWidth + kColumnGap),
                    list.y / 2 - kRowHeight / 2 - row * (kRowHeight + kRowGap)});
    }
    parts.note->setLocalPosition({0, top - list.y - kNoteHeight / 2});
    parts.done->setLocalPosition({0, -size.y / 2 + kDoneBand / 2});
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
    // Built in place, then laid out for the canvas's shape by arrange.
    PickerParts parts;
    parts.panel = &root;
    parts.view = &ui::scrollList(engine, "LayoutScrollRect", root, {0, 0}, listSize(kTall),
                                 listSize(kTall).y);
    picker->LayoutScrollRect = parts.view;
    SceneObject& content = *parts.view->scrollView()->content;

    // Indexed by a layout's number, so this order must follow the numbering in the catalog;
    // otherwise a switch would be stored under another layout's button.
    SceneObject** switches[layouts::kLayoutCount] = {
        &picker->TripeaksButton, &picker->FlowersButton,   &picker->PyramidButton,
        &picker->AirplaneButton, &picker->TwinPeaksButton, &picker->GridlockButton};
    for (const layouts::LayoutData* data : layouts::allLayouts()) {
        const int k = data->number;
        *switches[k] = &layoutRow(engine, content, *data, picker->TickArray[k]);
        parts.rows[k] = *switches[k];
    }

    parts.note = &ui::label(engine, "Note", root,
                            "Deals come from the ticked layouts.\nOne always stays on.", {0, 0},
                            ui::kBodyText, ui::kMuted);
    parts.note->setSize({kTall.rowWidth, kNoteHeight});
    // The settings panel, which opens the picker, wires these and the tap beside it.
    parts.cross = &ui::closeCross(engine, catalog, "LayoutCloseButton", root);
    parts.done = &ui::button(engine, "LayoutDoneButton", root, art::ButtonColor::Green, "Done",
                             {0, 0}, kDoneSize);
    ui::growToTouchTarget(*parts.done);
    // The parts are captured by copy, since the local struct is gone when a later change of shape
    // calls this.
    ui::followCanvasShape(engine, root,
                          [parts](bool tall) { arrange(parts, tall ? kTall : kWide); });

    // A plain pointer stays valid when the unique_ptr is handed to the caller, but the component
    // must live as long as these clips can end. The panel must already have its animator.
    LayoutsPopManager* events = picker.get();
    root.animator()->onClipEnd(triggers::kLayouts.open,
                               [events] { events->LayoutPanelAnimatorDisable(); });
    root.animator()->onClipEnd(triggers::kLayouts.close,
                               [events] { events->LayoutPopOffFromAnimator(); });
    return picker;
}

}  // namespace scene
