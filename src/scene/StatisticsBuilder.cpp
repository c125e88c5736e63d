#include "scene/StatisticsBuilder.h"

#include <array>
#include <string>

#include "art/Catalog.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/StatisticsFigures.h"
#include "rules/LayoutCatalog.h"
#include "scene/UiKit.h"
#include "screens/PanelObject.h"
#include "screens/PanelTriggers.h"
#include "screens/popUpsHandler.h"

namespace scene {

namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kViewSize{820, 500};
constexpr float kRowHeight = 62;
constexpr float kLabelX = -300;
constexpr float kFirstColumnX = -150;
constexpr float kColumnWidth = 98;
constexpr float kFontSize = 30;
constexpr float kCaptionFontSize = 26;

const std::array<const char*, StatisticsFigures::kColumns> kCaptions{"Won",  "Lost", "Moves",
                                                                     "Time", "Run",  "Score"};
// Row r: the all-layouts row first, then one per layout, by number.
std::string rowName(int r) {
    return r == 0 ? "All layouts" : std::string(layouts::allLayouts()[r - 1]->name);
}

SceneObject& cell(engine::Engine& engine, const std::string& name, SceneObject& row,
                  const std::string& text, float x, float width, float fontSize,
                  engine::Color color, engine::TextAlign align, bool bold) {
    SceneObject& made = ui::label(engine, name, row, text, {x, 0}, fontSize, color, bold);
    made.setSize({width, kRowHeight});
    made.text()->setAlignment(align);
    return made;
}

// One line of the table: its name on the left, then six cells named `names`, which show
// their names when `caption` (the header) and start empty otherwise; returns the cells.
std::array<SceneObject*, StatisticsFigures::kColumns> row(
    engine::Engine& engine, SceneObject& content, const std::string& rowName, float y,
    const std::array<const char*, StatisticsFigures::kColumns>& names, bool caption) {
    SceneObject& line = ui::object(engine, rowName, content, {0, y}, {kViewSize.x, kRowHeight});
    cell(engine, "Name", line, caption ? "" : rowName, kLabelX, 200, kFontSize, ui::kMuted,
         engine::TextAlign::Left, true);
    std::array<SceneObject*, StatisticsFigures::kColumns> cells{};
    for (int c = 0; c < StatisticsFigures::kColumns; ++c) {
        cells[c] =
            &cell(engine, names[c], line, caption ? names[c] : "", kFirstColumnX + c * kColumnWidth,
                  kColumnWidth, caption ? kCaptionFontSize : kFontSize,
                  caption ? ui::kGold : ui::kLight, engine::TextAlign::Centre, caption);
    }
    return cells;
}

}  // namespace

std::unique_ptr<StatisticsLoader> buildStatistics(engine::Engine& engine,
                                                  const art::Catalog& catalog,
                                                  popUpsHandler& panels,
                                                  gameManagerScript& controller) {
    SceneObject& root = *panels.StatisticsPop;
    auto loader = std::make_unique<StatisticsLoader>(engine, root);
    loader->gameValues = &controller.gameTempValueSave;
    loader->gameValuesImp = &controller.gameTempValuesImp;

    SceneObject& view = ui::object(engine, "StatisticsScrollRect", root, {0, -10}, kViewSize);
    view.addScrollView();
    const float height = (StatisticsFigures::kRows + 1) * kRowHeight;
    SceneObject& content = ui::object(engine, "Content", view, {0, 0}, {kViewSize.x, height});
    view.scrollView()->content = &content;
    view.scrollView()->enabled = false;
    view.scrollView()->setVerticalNormalizedPosition(1);
    loader->StatisticsScrollRect = &view;

    float y = height / 2 - kRowHeight / 2;
    row(engine, content, "Captions", y, kCaptions, true);
    // Each value cell is named after its field so that a script can read it
    // ("StatisticsPop/flowersBestTime").
    const auto& fields = StatisticsLoader::textFields();
    for (int r = 0; r < StatisticsFigures::kRows; ++r) {
        y -= kRowHeight;
        std::array<const char*, StatisticsFigures::kColumns> names{};
        for (int c = 0; c < StatisticsFigures::kColumns; ++c)
            names[c] = fields[r * StatisticsFigures::kColumns + c].name;
        const auto cells = row(engine, content, rowName(r), y, names, false);
        for (int c = 0; c < StatisticsFigures::kColumns; ++c)
            loader.get()->*fields[r * StatisticsFigures::kColumns + c].field = cells[c];
    }

    const Vec2 size = root.size();
    // The settings panel, which opens this one, wires its ways back.
    ui::closeCross(engine, catalog, "StatisticsCloseButton", root);
    ui::button(engine, "StatisticsDoneButton", root, art::ButtonColor::Green, "Done",
               {0, -size.y / 2 + 70}, {260, 88});

    StatisticsLoader* events = loader.get();
    root.animator()->onClipEnd(triggers::kStatistics.open,
                               [events] { events->StatisticsPanelAnimatorDisable(); });
    root.animator()->onClipEnd(triggers::kStatistics.close,
                               [events] { events->StatisticsPopOffFromAnimator(); });
    return loader;
}

}  // namespace scene
