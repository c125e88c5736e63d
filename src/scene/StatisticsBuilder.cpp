#include "scene/StatisticsBuilder.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "art/Catalog.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/StatisticsFigures.h"
#include "rules/LayoutCatalog.h"
#include "scene/StatisticsViews.h"
#include "scene/UiKit.h"
#include "screens/PanelObject.h"
#include "screens/PanelTriggers.h"
#include "screens/popUpsHandler.h"

namespace scene {

namespace {

using engine::SceneObject;
using engine::Vec2;

// A tall canvas has little width, so there each layout takes two lines, its name above its
// six figures; a wide canvas has little height, so there each layout is one line of a table,
// its name in the first column. The column captions head the list in both.
struct Arrangement {
    float width;  ///< the panel's
    float rowWidth, rowHeight, rowGap;
    float nameWidth;  ///< the name's column beside the figures; 0 gives the name a line of its own
    float nameSize, figureSize;
};
constexpr Arrangement kTall{1040, 960, 150, 8, 0, 44, 50};
constexpr Arrangement kWide{1500, 1400, 82, 4, 310, 44, 48};

constexpr float kTitleBand = 110;  // the frame's title band
constexpr float kListGap = 16;     // between the title band and the captions
constexpr float kCaptionHeight = 60;
// 14 px at 360x640, the least a label needs: six captions share the phone's width.
constexpr float kCaptionSize = 42;
constexpr float kDoneBand = 180;  // below the list: the Done button and its margins
constexpr Vec2 kDoneSize{320, 116};
constexpr float kInset = 30;  // of the name and the figures from the row's edges
constexpr float kLineInset = 40;

const std::array<const char*, StatisticsFigures::kColumns> kCaptions{"Won",  "Lost", "Moves",
                                                                     "Time", "Run",  "Score"};
// Row r: the all-layouts row first, then one per layout, by number.
std::string rowName(int r) {
    return r == 0 ? "All layouts" : std::string(layouts::allLayouts()[r - 1]->name);
}

float listHeight(const Arrangement& a) {
    return kCaptionHeight + StatisticsFigures::kRows * (a.rowHeight + a.rowGap);
}

Vec2 panelSize(const Arrangement& a) {
    return {a.width, kTitleBand + kListGap + listHeight(a) + kDoneBand};
}

float columnWidth(const Arrangement& a) {
    return (a.rowWidth - 2 * kInset - a.nameWidth) / StatisticsFigures::kColumns;
}

// The middle of figure column c across a row (or the captions' line).
float columnX(const Arrangement& a, int c) {
    return -a.rowWidth / 2 + kInset + a.nameWidth + columnWidth(a) * (static_cast<float>(c) + 0.5f);
}

struct Row {
    SceneObject* plate = nullptr;
    SceneObject* name = nullptr;
    std::array<SceneObject*, StatisticsFigures::kColumns> figures{};
};

struct StatisticsParts {
    SceneObject* panel = nullptr;
    SceneObject* view = nullptr;
    SceneObject* cross = nullptr;
    SceneObject* done = nullptr;
    std::array<SceneObject*, StatisticsFigures::kColumns> captions{};
    std::vector<Row> rows;
    StatisticsViews* views = nullptr;  // below the rows, kept alive by the loader
};

void arrangeRow(const Row& row, const Arrangement& a, float y) {
    row.plate->setLocalPosition({0, y});
    row.plate->setSize({a.rowWidth, a.rowHeight});
    row.plate->image()->setPicture(art::UiPictures::panel(a.rowWidth, a.rowHeight));
    // Two lines stand kLineInset inside the plate's top and bottom edges; one line in its middle.
    const bool ownLine = a.nameWidth <= 0;
    const float nameWidth = ownLine ? a.rowWidth - 2 * kInset : a.nameWidth;
    const float lineY = ownLine ? a.rowHeight / 2 - kLineInset : 0;
    const float lineHeight = ownLine ? a.rowHeight / 2 : a.rowHeight;
    row.name->setLocalPosition({-a.rowWidth / 2 + kInset + nameWidth / 2, lineY});
    row.name->setSize({nameWidth, lineHeight});
    row.name->text()->setFontSize(a.nameSize);
    const float figuresY = -lineY;
    const float column = columnWidth(a);
    for (int c = 0; c < StatisticsFigures::kColumns; ++c) {
        SceneObject& figure = *row.figures[c];
        figure.setLocalPosition({columnX(a, c), figuresY});
        figure.setSize({column, lineHeight});
        figure.text()->setFontSize(a.figureSize);
    }
}

void arrange(const StatisticsParts& parts, const Arrangement& a) {
    const Vec2 size = panelSize(a);
    ui::resizePanel(*parts.panel, size, *parts.cross);
    const float top = size.y / 2 - kTitleBand - kListGap;
    const float height = listHeight(a);
    parts.view->setLocalPosition({0, top - height / 2});
    parts.view->setSize({a.rowWidth, height});
    // The charts follow the table in the scrolled content.
    SceneObject& content = *parts.view->scrollView()->content;
    const float contentHeight = height + kListGap + StatisticsViews::height();
    content.setSize({a.rowWidth, contentHeight});
    parts.view->scrollView()->setVerticalNormalizedPosition(1);

    float y = contentHeight / 2 - kCaptionHeight / 2;
    const float column = columnWidth(a);
    for (int c = 0; c < StatisticsFigures::kColumns; ++c) {
        parts.captions[c]->setLocalPosition({columnX(a, c), y});
        parts.captions[c]->setSize({column, kCaptionHeight});
    }
    y -= kCaptionHeight / 2 + a.rowHeight / 2;
    for (const Row& row : parts.rows) {
        arrangeRow(row, a, y);
        y -= a.rowHeight + a.rowGap;
    }
    parts.views->arrange(a.rowWidth, contentHeight / 2 - height - kListGap);
    parts.done->setLocalPosition({0, -size.y / 2 + kDoneBand / 2});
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

    // Built in place, then laid out for the canvas's shape by arrange.
    StatisticsParts parts;
    parts.panel = &root;
    parts.view = &ui::scrollList(engine, "StatisticsScrollRect", root, {0, 0},
                                 {kTall.rowWidth, listHeight(kTall)}, listHeight(kTall));
    loader->StatisticsScrollRect = parts.view;
    SceneObject& content = *parts.view->scrollView()->content;

    SceneObject& captions = ui::object(engine, "Captions", content, {0, 0}, {0, 0});
    for (int c = 0; c < StatisticsFigures::kColumns; ++c)
        parts.captions[c] = &ui::label(engine, kCaptions[c], captions, kCaptions[c], {0, 0},
                                       kCaptionSize, ui::kGold, true);
    // Each figure is named after its field so that a script can read it
    // ("StatisticsPop/flowersBestTime").
    const auto& fields = StatisticsLoader::textFields();
    for (int r = 0; r < StatisticsFigures::kRows; ++r) {
        Row row;
        row.plate = &ui::picture(engine, rowName(r), content, art::UiPictures::panel(), {0, 0},
                                 {kTall.rowWidth, kTall.rowHeight});
        row.name = &ui::label(engine, "Name", *row.plate, rowName(r), {0, 0}, kTall.nameSize,
                              r == 0 ? ui::kGold : ui::kMuted, true);
        row.name->text()->setAlignment(engine::TextAlign::Left);
        for (int c = 0; c < StatisticsFigures::kColumns; ++c) {
            const StatisticsLoader::TextField& field = fields[r * StatisticsFigures::kColumns + c];
            row.figures[c] = &ui::label(engine, field.name, *row.plate, "", {0, 0},
                                        kTall.figureSize, ui::kLight, r == 0);
            loader.get()->*field.field = row.figures[c];
        }
        parts.rows.push_back(row);
    }
    auto views = std::make_shared<StatisticsViews>(engine, content, controller);
    parts.views = views.get();
    loader->showCharts = [views] { views->show(); };

    // The settings panel, which opens this one, wires its ways back.
    parts.cross = &ui::closeCross(engine, catalog, "StatisticsCloseButton", root);
    parts.done = &ui::button(engine, "StatisticsDoneButton", root, art::ButtonColor::Green, "Done",
                             {0, 0}, kDoneSize);
    ui::growToTouchTarget(*parts.done);
    ui::followCanvasShape(engine, root,
                          [parts](bool tall) { arrange(parts, tall ? kTall : kWide); });

    StatisticsLoader* events = loader.get();
    root.animator()->onClipEnd(triggers::kStatistics.open,
                               [events] { events->StatisticsPanelAnimatorDisable(); });
    root.animator()->onClipEnd(triggers::kStatistics.close,
                               [events] { events->StatisticsPopOffFromAnimator(); });
    return loader;
}

}  // namespace scene
