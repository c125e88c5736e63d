#include "scene/SettingsBuilder.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "art/Catalog.h"
#include "art/SettingsPictures.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "scene/UiKit.h"
#include "screens/PanelTriggers.h"
#include "screens/popUpsHandler.h"

namespace scene {

namespace {

using engine::SceneObject;
using engine::Vec2;

// One setting: its caption, the object's name, the component field it fills and its
// control. Two short ones may share a line where the panel is short of room.
enum class Control { Toggle, Orientation, Speed };
struct Setting {
    const char* caption;
    const char* name;
    SceneObject* SettingsPanelScript::*field;  // none for the animation speed
    Control control;
    bool besidePrevious = false;  // may share the line of the setting before it
};

const std::array<Setting, 10> kSettings{{
    {"Orientation", "OrientationButton", &SettingsPanelScript::OrientationButton,
     Control::Orientation},
    {"Automatic Hint", "AutomaticHintButton", &SettingsPanelScript::AutomaticHintButton,
     Control::Toggle},
    {"Hints That Win", "WinningHintsButton", &SettingsPanelScript::WinningHintsButton,
     Control::Toggle, true},
    {"Card Animation", "AnimationButton", &SettingsPanelScript::AnimationButton, Control::Toggle},
    // The animation speed steps through its three values on a button that names the one in
    // use, where a switch would stand.
    {"Animation Speed", "AnimationSpeedButton", nullptr, Control::Speed},
    {"Left-Hand Mode", "LeftHandButton", &SettingsPanelScript::LeftHandButton, Control::Toggle},
    {"Music", "MusicButton", &SettingsPanelScript::MusicButton, Control::Toggle},
    {"Sound", "SoundButton", &SettingsPanelScript::SoundButton, Control::Toggle, true},
    {"Win Celebration", "EndAnimation", &SettingsPanelScript::EndAnimation, Control::Toggle},
    {"Winnable Deals Only", "WinnableDealsButton", &SettingsPanelScript::WinnableDealsButton,
     Control::Toggle},
}};

// One button to a sub-panel or the leaderboard.
struct LinkButton {
    const char* caption;
    const char* name;
    SceneObject* SettingsPanelScript::*field;
    art::ButtonColor color;
};

const std::array<LinkButton, 5> kLinks{{
    {"Themes", "ThemesButton", &SettingsPanelScript::ThemesButton, art::ButtonColor::Purple},
    {"Layouts", "LayoutButton", &SettingsPanelScript::LayoutButton, art::ButtonColor::Blue},
    {"Statistics", "StatisticsButton", &SettingsPanelScript::StatisticsButton,
     art::ButtonColor::Blue},
    {"How to Play", "HowToPlay", &SettingsPanelScript::HowToPlay, art::ButtonColor::Green},
    {"Leaderboard", "LeaderBoardButton", &SettingsPanelScript::LeaderBoardButton,
     art::ButtonColor::Orange},
}};

// The animation speed button's width for its height.
constexpr float kSpeedButtonAspect = 3.2f;
// Between neighbouring press areas, so that no finger lands on two.
constexpr float kPressGap = 4;
// From a line's or a button's edge to its caption or its control.
constexpr float kInset = 24;

// Where one instance puts things, in its panel's canvas units. The scroll view sits between
// the title band (and the close cross in its corner) and Done; the lines fill its columns
// from the top, one column after the other, and the buttons to the sub-panels stand in a
// block of their own.
struct Layout {
    Vec2 view;           // the scroll view's size
    float viewY;         // its centre
    int lineColumns;     // columns of lines
    float firstColumnX;  // the first column's centre
    float columnStep;    // from one column to the next
    Vec2 line;           // one line's size, caption to switch; lines are as far apart as tall
    bool shareLines;     // short settings share a line
    float captionSize;   // font size of the captions
    Vec2 toggleSize;     // a toggle as shown
    float linksX;        // the block of buttons to the sub-panels: its centre,
    bool linksBelow;     // under the lines (else beside them, from the top),
    float linksWidth;    // its width,
    int linkColumns;     // and its buttons a row (a shorter last row shares the row's width)
    float linkStep;      // from one row of buttons to the next
};

// Rows of `columns` that `count` things fill.
std::size_t rowsOf(std::size_t count, int columns) {
    const auto across = static_cast<std::size_t>(columns);
    return (count + across - 1) / across;
}

// Three columns: two of lines, the buttons in the third, row for row.
constexpr Layout kLandscape{.view = {1800, 715},
                            .viewY = 22.5f,
                            .lineColumns = 2,
                            .firstColumnX = -565,
                            .columnStep = 700,
                            .line = {670, 143},
                            .shareLines = false,
                            .captionSize = 44,
                            .toggleSize = {140, 71},
                            .linksX = 700,
                            .linksBelow = false,
                            .linksWidth = 400,
                            .linkColumns = 1,
                            .linkStep = 143};
// One column of lines, the buttons below them.
constexpr Layout kPortrait{.view = {960, 1520},
                           .viewY = 15,
                           .lineColumns = 1,
                           .firstColumnX = 0,
                           .columnStep = 0,
                           .line = {940, 150},
                           .shareLines = true,
                           .captionSize = 46,
                           .toggleSize = {150, 76},
                           .linksX = 0,
                           .linksBelow = true,
                           .linksWidth = 940,
                           .linkColumns = 3,
                           .linkStep = 150};

// A setting's control at the right of its part of a line, `width` wide: the switch (a
// picture that is also the button; the component sets its picture) or the speed button.
// A press anywhere on that part of the line works it.
SceneObject& control(engine::Engine& engine, SceneObject& line, const Setting& s, float x,
                     float width, const Layout& at, AnimationSpeed& speed) {
    const float height = at.toggleSize.y;
    Vec2 size = at.toggleSize;
    if (s.control == Control::Orientation)
        size.x = height * art::SettingsPictures::kOrientationWidth /
                 art::SettingsPictures::kOrientationHeight;
    if (s.control == Control::Speed) size.x = height * kSpeedButtonAspect;
    const Vec2 where{x + width / 2 - kInset - size.x / 2, 0};
    SceneObject* made = nullptr;
    if (s.control == Control::Speed) {
        made = &ui::button(engine, s.name, line, art::ButtonColor::Blue,
                           AnimationSpeed::caption(speed.speed()), where, size);
        if (SceneObject* label = made->find("Label")) label->text()->setFontSize(ui::kBodyText);
        speed.addButton(*made);
    } else {
        made = &ui::picture(engine, s.name, line,
                            s.control == Control::Orientation
                                ? art::SettingsPictures::orientation(false)
                                : art::SettingsPictures::toggle(false),
                            where, size);
        made->addButton();
    }
    made->button()->setHitArea({width, at.line.y - kPressGap}, {x - where.x, 0});
    return *made;
}

// A caption of several words on two lines, broken at the space that keeps the longer line
// shortest (for a setting that shares its line).
std::string onTwoLines(const std::string& caption) {
    std::size_t best = std::string::npos;
    std::size_t longest = caption.size();
    for (std::size_t at = caption.find(' '); at != std::string::npos;
         at = caption.find(' ', at + 1)) {
        const std::size_t longer = std::max(at, caption.size() - at - 1);
        if (longer < longest) {
            longest = longer;
            best = at;
        }
    }
    std::string broken = caption;
    if (best != std::string::npos) broken[best] = '\n';
    return broken;
}

// One setting on `width` of a line, centred at `x`: its caption at the left (on two lines
// when it shares the line), its control at the right.
void setting(engine::Engine& engine, SceneObject& line, const Setting& s, float x, float width,
             bool shared, SettingsPanelScript& script, AnimationSpeed& speed, const Layout& at) {
    SceneObject& caption =
        ui::label(engine, std::string(s.name) + "Caption", line,
                  shared ? onTwoLines(s.caption) : std::string(s.caption), {x, 0}, at.captionSize);
    caption.setSize({width - 2 * kInset, at.line.y});
    caption.text()->setAlignment(engine::TextAlign::Left);
    SceneObject& made = control(engine, line, s, x, width, at, speed);
    if (s.field) script.*s.field = &made;
}

// The settings, line by line: each line's first setting and how many share it.
using Lines = std::vector<std::pair<std::size_t, std::size_t>>;

Lines lines(bool share) {
    Lines made;
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        if (share && kSettings[i].besidePrevious && !made.empty()) {
            ++made.back().second;
        } else {
            made.emplace_back(i, 1);
        }
    }
    return made;
}

// The lines of settings fill their columns from `top` down.
void buildLines(engine::Engine& engine, SceneObject& content, const Lines& all, float top,
                SettingsPanelScript& script, AnimationSpeed& speed, const Layout& at) {
    const std::size_t perColumn = rowsOf(all.size(), at.lineColumns);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto [first, count] = all[i];
        const float column = static_cast<float>(i / perColumn);
        const float down = static_cast<float>(i % perColumn);
        SceneObject& line = ui::object(
            engine, std::string(kSettings[first].name) + "Row", content,
            {at.firstColumnX + at.columnStep * column, top - at.line.y * (down + 0.5f)}, at.line);
        const float width = at.line.x / static_cast<float>(count);
        for (std::size_t k = 0; k < count; ++k) {
            const float x = -at.line.x / 2 + width * (static_cast<float>(k) + 0.5f);
            setting(engine, line, kSettings[first + k], x, width, count > 1, script, speed, at);
        }
        if (down > 0) {
            // A faint rule between the lines of a column.
            ui::picture(engine, "Rule", line, ui::solid({1, 1, 1, 0.08f}), {0, at.line.y / 2},
                        {at.line.x - 2 * kInset, 2})
                .image()
                ->raycastTarget = false;
        }
    }
}

// The buttons to the sub-panels, in rows from `top` down.
void buildLinks(engine::Engine& engine, SceneObject& content, float top,
                SettingsPanelScript& script, const Layout& at) {
    const int count = static_cast<int>(kLinks.size());
    constexpr float kGap = 20;
    for (int i = 0; i < count; ++i) {
        const int row = i / at.linkColumns;
        const int inRow = std::min(at.linkColumns, count - row * at.linkColumns);
        const float width = (at.linksWidth - kGap * static_cast<float>(inRow - 1)) / inRow;
        const Vec2 where{at.linksX - at.linksWidth / 2 + width / 2 +
                             (width + kGap) * static_cast<float>(i % at.linkColumns),
                         top - at.linkStep * (static_cast<float>(row) + 0.5f)};
        const LinkButton& link = kLinks[static_cast<std::size_t>(i)];
        SceneObject& button = ui::button(engine, link.name, content, link.color, link.caption,
                                         where, {width, ui::kPillHeight});
        button.button()->setHitArea({width, at.linkStep - kPressGap});
        script.*link.field = &button;
    }
}

std::unique_ptr<SettingsPanelScript> build(engine::Engine& engine, const art::Catalog& catalog,
                                           SceneObject& root, const Layout& at, bool portrait,
                                           popUpsHandler& panels, gameManagerScript& controller,
                                           AnimationSpeed& speed) {
    auto script = std::make_unique<SettingsPanelScript>(engine, root);
    SettingsPanelScript& s = *script;
    s.portraitPanel = portrait;
    s.popUpHandlerScript = &panels;
    s.gameManagerScript = &controller;
    s.gameValues = &controller.gameTempValueSave;
    s.dealPicker = &controller.dealPicker;
    s.dealReview = &controller.review;
    s.gameManagerObject = &controller.self();
    s.OnOffSprite = {art::SettingsPictures::toggle(false), art::SettingsPictures::toggle(true)};
    s.OrientationSprites = {art::SettingsPictures::orientation(false),
                            art::SettingsPictures::orientation(true)};

    // A tap beside the panel closes it, once the panel is fully open.
    if (SceneObject* backdrop = root.find("Backdrop")) {
        backdrop->name = "PanelButton";
        backdrop->addButton().setEnabled(false);
        s.PanelButton = backdrop;
    }
    s.SettingsClose = &ui::closeCross(engine, catalog, "SettingsClose", root);
    // Under the view, a finger's width clear of it and of the frame's edge.
    const float doneY = at.viewY - at.view.y / 2 - kPressGap - ui::kTouchTarget / 2;
    s.SettingsDone = &ui::button(engine, "SettingsDone", root, art::ButtonColor::Green, "Done",
                                 {0, doneY}, {360, ui::kPillHeight});
    ui::growToTouchTarget(*s.SettingsDone);

    const Lines all = lines(at.shareLines);
    const float linesHeight = static_cast<float>(rowsOf(all.size(), at.lineColumns)) * at.line.y;
    const float linksTop = at.linksBelow ? linesHeight + 20 : 0;
    const float linksHeight =
        static_cast<float>(rowsOf(kLinks.size(), at.linkColumns)) * at.linkStep;
    const float height = std::max({at.view.y, linesHeight, linksTop + linksHeight});
    SceneObject& view =
        ui::scrollList(engine, "SettingsScrollRect", root, {0, at.viewY}, at.view, height);
    SceneObject& content = *view.scrollView()->content;
    s.SettingsScrollRect = &view;
    buildLines(engine, content, all, height / 2, s, speed, at);
    buildLinks(engine, content, height / 2 - linksTop, s, at);

    SettingsPanelScript* events = script.get();
    const PanelTriggers& own =
        portrait ? triggers::kSettingsPortrait : triggers::kSettingsLandscape;
    root.animator()->onClipEnd(own.open, [events] { events->SettingsPanelAnimatorDisable(); });
    root.animator()->onClipEnd(own.close, [events] { events->SettingsPanelPopOffFromAnimator(); });
    return script;
}

// A sub-panel's button of that name (an object of that name is made a button); failing
// that, for a background button, the panel's backdrop made into one.
SceneObject* wayBack(SceneObject* panel, const char* name, bool background) {
    if (panel == nullptr) return nullptr;
    if (SceneObject* found = panel->find(name)) {
        if (found->button() == nullptr) found->addButton();
        return found;
    }
    if (!background) return nullptr;
    SceneObject* backdrop = panel->find("Backdrop");
    if (backdrop == nullptr || backdrop->parent() != panel) return nullptr;
    backdrop->name = name;
    backdrop->addButton();
    return backdrop;
}

}  // namespace

SettingsPanels buildSettings(engine::Engine& engine, const art::Catalog& catalog,
                             popUpsHandler& panels, gameManagerScript& controller) {
    SettingsPanels made;
    made.speed = std::make_unique<AnimationSpeed>(engine);
    made.landscape = build(engine, catalog, *panels.SettingsPopLandscape, kLandscape, false, panels,
                           controller, *made.speed);
    made.portrait = build(engine, catalog, *panels.SettingsPopPortrait, kPortrait, true, panels,
                          controller, *made.speed);
    made.speed->Start();
    made.landscape->otherInstance = made.portrait.get();
    made.portrait->otherInstance = made.landscape.get();
    panels.settingsLandscapeScript = made.landscape.get();
    panels.settingsPortraitScript = made.portrait.get();
    return made;
}

void startSettings(popUpsHandler& panels, gameManagerScript& controller) {
    for (SettingsPanelScript* s : {panels.settingsLandscapeScript, panels.settingsPortraitScript}) {
        if (s == nullptr) continue;
        SceneObject* themes =
            s->portraitPanel ? panels.ThemesPanelPortrait : panels.ThemesPanelLandscape;
        s->ThemePanelButton = wayBack(themes, "ThemePanelButton", true);
        s->ThemePanelClose = wayBack(themes, "ThemePanelClose", false);
        s->StatisticsCloseButton = wayBack(panels.StatisticsPop, "StatisticsCloseButton", false);
        s->StatisticsDoneButton = wayBack(panels.StatisticsPop, "StatisticsDoneButton", false);
        s->StatisticsPanelButton = wayBack(panels.StatisticsPop, "StatisticsPanelButton", true);
        s->LayoutPanelButton = wayBack(panels.LayoutsPop, "LayoutPanelButton", true);
        s->LayoutCloseButton = wayBack(panels.LayoutsPop, "LayoutCloseButton", false);
        s->LayoutDoneButton = wayBack(panels.LayoutsPop, "LayoutDoneButton", false);
        s->HowToPlayPanelButton = wayBack(panels.HowToPlayPop, "HowToPlayPanelButton", true);
        s->HowToPlayClose = wayBack(panels.HowToPlayPop, "HowToPlayClose", false);
        s->orientationScript = controller.orientationScript;
        s->Start();
    }
}

}  // namespace scene
