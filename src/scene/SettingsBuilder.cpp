#include "scene/SettingsBuilder.h"

#include <algorithm>
#include <array>
#include <string>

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

// One switch row: its caption, the object's name and the component field it fills.
struct SwitchRow {
    const char* caption;
    const char* name;
    SceneObject* SettingsPanelScript::*field;
    bool orientation;
};

const std::array<SwitchRow, 8> kSwitches{{
    {"Orientation", "OrientationButton", &SettingsPanelScript::OrientationButton, true},
    {"Automatic Hint", "AutomaticHintButton", &SettingsPanelScript::AutomaticHintButton, false},
    {"Card Animation", "AnimationButton", &SettingsPanelScript::AnimationButton, false},
    {"Left-Hand Mode", "LeftHandButton", &SettingsPanelScript::LeftHandButton, false},
    {"Music", "MusicButton", &SettingsPanelScript::MusicButton, false},
    {"Sound", "SoundButton", &SettingsPanelScript::SoundButton, false},
    {"Win Celebration", "EndAnimation", &SettingsPanelScript::EndAnimation, false},
    {"Winnable Deals Only", "WinnableDealsButton", &SettingsPanelScript::WinnableDealsButton,
     false},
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

// Rows under the switches: the animation speed.
constexpr std::size_t kRowsBesideSwitches = 1;
// The animation speed button's width for its height.
constexpr float kSpeedButtonAspect = 3.2f;

// Where one instance puts things, in its panel's canvas units.
struct Layout {
    Vec2 view;          // the scroll view's size; it sits between the title band and Done
    float viewY;        // its centre
    float rowHeight;    // a switch row
    float rowWidth;     // a switch row, caption to switch
    float rowX;         // the rows' centre
    float captionSize;  // font size of the captions
    Vec2 toggleSize;    // a toggle as shown
    Vec2 linkSize;      // a button to a sub-panel
    float linkStep;     // from one such button to the next, vertically
    bool linksBeside;   // true: the buttons stand in a column beside the rows; false: a
                        // two-wide grid below them
};

constexpr Layout kLandscape{{1300, 500}, 0, 55, 600, -330, 34, {108, 52}, {460, 80}, 96, true};
constexpr Layout kPortrait{{860, 1020}, 10, 76, 780, 0, 40, {136, 69}, {380, 96}, 104, false};

// A switch: a picture that is also the button; the component sets its picture.
SceneObject& switchButton(engine::Engine& engine, SceneObject& row, const SwitchRow& s,
                          const Layout& at) {
    const Vec2 size = s.orientation
                          ? Vec2{at.toggleSize.y * art::SettingsPictures::kOrientationWidth /
                                     art::SettingsPictures::kOrientationHeight,
                                 at.toggleSize.y}
                          : at.toggleSize;
    const engine::PicturePtr first = s.orientation ? art::SettingsPictures::orientation(false)
                                                   : art::SettingsPictures::toggle(false);
    SceneObject& made =
        ui::picture(engine, s.name, row, first, {at.rowWidth / 2 - size.x / 2, 0}, size);
    made.addButton();
    return made;
}

void buildRows(engine::Engine& engine, SceneObject& content, SettingsPanelScript& script,
               AnimationSpeed& speed, const Layout& at, float top) {
    float y = top - at.rowHeight / 2;
    for (const SwitchRow& s : kSwitches) {
        SceneObject& row = ui::object(engine, std::string(s.name) + "Row", content, {at.rowX, y},
                                      {at.rowWidth, at.rowHeight});
        SceneObject& caption = ui::label(engine, "Caption", row, s.caption,
                                         {-at.rowWidth / 2 + 200, 0}, at.captionSize);
        caption.setSize({400, at.rowHeight});
        caption.text()->setAlignment(engine::TextAlign::Left);
        script.*s.field = &switchButton(engine, row, s, at);
        y -= at.rowHeight;
    }
    // The animation speed steps through its three values on a button that names the one
    // in use, where a switch would stand.
    SceneObject& row =
        ui::object(engine, "AnimationSpeedRow", content, {at.rowX, y}, {at.rowWidth, at.rowHeight});
    SceneObject& caption = ui::label(engine, "Caption", row, "Animation Speed",
                                     {-at.rowWidth / 2 + 200, 0}, at.captionSize);
    caption.setSize({400, at.rowHeight});
    caption.text()->setAlignment(engine::TextAlign::Left);
    const Vec2 size{at.toggleSize.y * kSpeedButtonAspect, at.toggleSize.y};
    SceneObject& button =
        ui::button(engine, "AnimationSpeedButton", row, art::ButtonColor::Blue,
                   AnimationSpeed::caption(speed.speed()), {at.rowWidth / 2 - size.x / 2, 0}, size);
    // As large as the captions beside it, so that it reads on a small phone.
    if (SceneObject* label = button.find("Label"))
        label->text()->setFontSize(at.captionSize * 0.85f);
    speed.addButton(button);
}

void buildLinks(engine::Engine& engine, SceneObject& content, SettingsPanelScript& script,
                const Layout& at, float top) {
    for (std::size_t i = 0; i < kLinks.size(); ++i) {
        const LinkButton& link = kLinks[i];
        Vec2 where;
        if (at.linksBeside) {
            where = {-at.rowX, top - at.linkSize.y / 2 - static_cast<float>(i) * at.linkStep};
        } else {
            // Two a row; the last one alone, centred.
            const bool alone = i + 1 == kLinks.size() && kLinks.size() % 2 == 1;
            const float x = alone ? 0 : (i % 2 == 0 ? -1.0f : 1.0f) * (at.linkSize.x / 2 + 20);
            where = {x, top - at.linkSize.y / 2 - static_cast<float>(i / 2) * at.linkStep};
        }
        script.*link.field =
            &ui::button(engine, link.name, content, link.color, link.caption, where, at.linkSize);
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
    const Vec2 size = root.size();
    s.SettingsClose = &ui::closeCross(engine, catalog, "SettingsClose", root);
    s.SettingsDone = &ui::button(engine, "SettingsDone", root, art::ButtonColor::Green, "Done",
                                 {0, -size.y / 2 + 70}, {260, 88});

    const float rows = static_cast<float>(kSwitches.size() + kRowsBesideSwitches) * at.rowHeight;
    const float linkRows =
        at.linksBeside ? 0 : static_cast<float>((kLinks.size() + 1) / 2) * at.linkStep;
    const float gap = at.linksBeside ? 0 : 20;
    const float height = std::max(at.view.y, rows + gap + linkRows);
    SceneObject& view =
        ui::scrollList(engine, "SettingsScrollRect", root, {0, at.viewY}, at.view, height);
    SceneObject& content = *view.scrollView()->content;
    s.SettingsScrollRect = &view;

    const float top = height / 2;
    buildRows(engine, content, s, speed, at, top);
    buildLinks(engine, content, s, at, at.linksBeside ? top : top - rows - gap);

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
