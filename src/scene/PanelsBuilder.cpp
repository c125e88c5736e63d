#include "scene/PanelsBuilder.h"

#include <functional>
#include <string>
#include <utility>

#include "art/Catalog.h"
#include "art/Icons.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "scene/CanvasesBuilder.h"
#include "scene/DifficultyBuilder.h"
#include "scene/HowToPlayBuilder.h"
#include "scene/LayoutPickerBuilder.h"
#include "scene/SettingsBuilder.h"
#include "scene/StatisticsBuilder.h"
#include "scene/ThemeBuilder.h"
#include "scene/UiKit.h"
#include "screens/PanelObject.h"
#include "screens/PanelTriggers.h"

namespace scene {

namespace {

using engine::SceneObject;
using engine::Vec2;
using Event = std::function<void()>;

// Used both for the resting backdrop and by the clips, so opening ends and closing starts at the
// same dimness, without a jump.
constexpr float kBackdropAlpha = 0.62f;

// Maps 0 to 0 and 1 to 1 but runs past 1 on the way. At t = 0.5, u is -0.5 and the result is 1 -
// 0.338 + 0.425, about 1.088: the square term pushes over while the cubic term pulls back.
float easeOutBack(float t) {
    const float c = 1.70158f;
    const float u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

// Opening: the panel pops from 70 % to full size with a slight overshoot while the
// table behind it dims. Closing: it shrinks a little as the dimming lifts.
void addClips(SceneObject& root, SceneObject& backdrop, const char* openTrigger,
              const char* closeTrigger) {
    engine::Animator& animator = root.addAnimator();
    SceneObject* dim = &backdrop;
    animator.addClip({openTrigger, kPanelOpenSeconds, false, [dim](SceneObject& panel, double t) {
                          const float k = static_cast<float>(t / kPanelOpenSeconds);
                          const float s = (0.7f + 0.3f * easeOutBack(k)) * ui::canvasFit(panel);
                          panel.setLocalScale({s, s});
                          dim->image()->setAlpha(kBackdropAlpha * k);
                      }});
    animator.addClip({closeTrigger, kPanelCloseSeconds, false, [dim](SceneObject& panel, double t) {
                          const float k = static_cast<float>(t / kPanelCloseSeconds);
                          const float s = (1.0f - 0.2f * k * k) * ui::canvasFit(panel);
                          panel.setLocalScale({s, s});
                          dim->image()->setAlpha(kBackdropAlpha * (1 - k));
                      }});
    animator.addTrigger(openTrigger, openTrigger);
    animator.addTrigger(closeTrigger, closeTrigger);
}

// What the shared shell needs: the object's name, the heading, the card's size and the trigger
// names that double as clip names.
struct PanelSpec {
    const char* name;
    const char* title;
    Vec2 size;
    PanelTriggers triggers;
};

class Builder {
  public:
    Builder(engine::Engine& engine, const art::Catalog& catalog, SceneObject& canvas)
        : engine_(engine), catalog_(catalog), canvas_(canvas) {}

    // A hidden panel: a dimming backdrop (it takes the presses meant for the table and
    // the top bar; the bottom bar stays above it), the framed card with its title, and the two
    // clips. `backdropName` lets the quit panel's backdrop be its close-by-tapping-outside button.
    SceneObject& panel(const PanelSpec& spec, const char* backdropName = "Backdrop") {
        SceneObject& root = ui::object(engine_, spec.name, canvas_, {0, 0}, spec.size);
        SceneObject& backdrop = ui::picture(
            engine_, backdropName, root, ui::solid({0.02f, 0.04f, 0.03f, 1}), {0, 0}, {5000, 5000});
        backdrop.image()->setAlpha(kBackdropAlpha);
        ui::picture(engine_, "Frame", root,
                    art::UiPictures::popupFrame(spec.size.x, spec.size.y, 110), {0, 0}, spec.size);
        ui::label(engine_, "Title", root, spec.title, {0, spec.size.y / 2 - 72}, 54, ui::kGold,
                  true)
            .setSize({spec.size.x - 200, 80});
        addClips(root, backdrop, spec.triggers.open, spec.triggers.close);
        ui::keepFitted(engine_, root);
        root.setActive(false);
        return root;
    }

    // Needs a root made by panel(), which adds the animator. The events capture raw pointers, so
    // what they point to must live as long as the clips can play.
    static void onEnds(SceneObject& root, const PanelSpec& spec, Event opened, Event closed) {
        root.animator()->onClipEnd(spec.triggers.open, std::move(opened));
        root.animator()->onClipEnd(spec.triggers.close, std::move(closed));
    }

    // A panel whose own component comes later: its clip ends do what every panel does.
    SceneObject& placeholder(const PanelSpec& spec) {
        SceneObject& root = panel(spec);
        SceneObject* self = &root;
        onEnds(
            root, spec, [self] { panel::stopAnimator(self); }, [self] { panel::hide(self); });
        return root;
    }

    SceneObject& closeCross(SceneObject& root, const char* name) {
        return ui::closeCross(engine_, catalog_, name, root);
    }

    SceneObject& button(SceneObject& parent, const char* name, art::ButtonColor color,
                        const char* caption, Vec2 at, Vec2 size = {300, 96}) {
        return ui::button(engine_, name, parent, color, caption, at, size);
    }

    SceneObject& text(SceneObject& parent, const char* name, const std::string& value, Vec2 at,
                      float size, engine::Color color = ui::kLight, bool bold = false) {
        return ui::label(engine_, name, parent, value, at, size, color, bold);
    }

    SceneObject& icon(SceneObject& parent, art::Icon which, Vec2 at, float size) {
        SceneObject& made =
            ui::picture(engine_, "Icon", parent, catalog_.ui("icon/" + art::Icons::id(which)), at,
                        {size, size});
        // Icons are decoration, so a press on one goes to whatever lies beneath.
        made.image()->raycastTarget = false;
        return made;
    }

    engine::Engine& engine_;
    const art::Catalog& catalog_;
    SceneObject& canvas_;
};

// As wide as a phone held upright allows and low enough for one held sideways; the
// difficulty tabs go under its message (DifficultyBuilder), and the Daily Deal's button
// shares its bottom row with the deal number's (DealNumberBuilder).
constexpr Vec2 kNewGameSize{1040, 940};
constexpr float kDifficultyY = 85;
constexpr Vec2 kDealButtonSize{480, 130};
constexpr float kDealButtonX = 250;
constexpr float kBottomRowAbove = 170;  // the popup's bottom edge, as the deal number's

void buildNewGame(Builder& b, popUpsHandler& h, ::NewGamePop& pop) {
    const PanelSpec spec{"NewGamePop", "New Game", kNewGameSize, triggers::kNewGame};
    SceneObject& root = b.panel(spec);
    b.text(root, "Message", "Deal a fresh table,\nor try the last deal again.", {0, 280},
           ui::kBodyText, ui::kMuted)
        .setSize({900, 120});
    pop.popup = &root;
    pop.closeButton = &b.closeCross(root, "closeButton");
    pop.NewDealButton = &b.button(root, "NewDealButton", art::ButtonColor::Green, "New Deal",
                                  {-kDealButtonX, -65}, kDealButtonSize);
    pop.ReplayButton = &b.button(root, "ReplayButton", art::ButtonColor::Blue, "Replay",
                                 {kDealButtonX, -65}, kDealButtonSize);
    pop.DailyDealButton =
        &b.button(root, "DailyDealButton", art::ButtonColor::Orange, "Daily Deal",
                  {kDealButtonX, -kNewGameSize.y / 2 + kBottomRowAbove}, {kDealButtonSize.x, 120});
    for (SceneObject* button : {pop.NewDealButton, pop.ReplayButton, pop.DailyDealButton})
        ui::growToTouchTarget(*button);
    ::NewGamePop* events = &pop;
    Builder::onEnds(
        root, spec, [events] { events->NewGamePanelAnimatorDisable(); },
        [events] { events->NewDealPanelOffFromAnimator(); });
    h.NewGamePop = &root;
    h.newGamePopScript = &pop;
}

// The end-of-deal panels, the rate prompt and the quit panel: as wide as a portrait screen
// allows (ui::canvasFit narrows them on a narrower one).
constexpr float kDealPanelWidth = 1020;

// The six figures of a won deal, in a scroll view so a small screen still shows them all.
void buildWinPanel(Builder& b, popUpsHandler& h, YouwinPop& pop) {
    const PanelSpec spec{"YouWinPop", "You Win!", {kDealPanelWidth, 880}, triggers::kYouWin};
    SceneObject& root = b.panel(spec);
    const float top = spec.size.y / 2;
    for (float side : {-1.0f, 1.0f}) b.icon(root, art::Icon::Trophy, {side * 200, top - 72}, 72);
    constexpr float kRow = 70;
    constexpr float kRowWidth = 860;
    SceneObject& view =
        ui::object(b.engine_, "YouwinScrollRect", root, {0, 100}, {kRowWidth, 6 * kRow});
    view.addScrollView();
    SceneObject& content = ui::object(b.engine_, "Content", view, {0, 0}, {kRowWidth, 6 * kRow});
    view.scrollView()->content = &content;
    view.scrollView()->enabled = false;
    view.scrollView()->setVerticalNormalizedPosition(1);
    struct Row {
        const char* caption;
        const char* name;
        engine::SceneObject* popUpsHandler::*field;
    };
    const Row rows[] = {
        {"Layout", "LayoutTypeText", &popUpsHandler::LayoutTypeText},
        {"Time", "TimeText", &popUpsHandler::TimeText},
        {"Total wins", "TotalWinText", &popUpsHandler::TotalWinText},
        {"Cards remaining", "CardsRemainingText", &popUpsHandler::CardsRemainingText},
        {"Moves", "TotalMovesText", &popUpsHandler::TotalMovesText},
        {"Score", "ScoreText", &popUpsHandler::ScoreText}};
    float y = content.size().y / 2 - kRow / 2;
    const float column = kRowWidth / 2 - 10;
    for (const Row& row : rows) {
        SceneObject& caption =
            b.text(content, "Caption", row.caption, {-column / 2, y}, ui::kBodyText, ui::kMuted);
        caption.setSize({column, kRow});
        caption.text()->setAlignment(engine::TextAlign::Left);
        SceneObject& value =
            b.text(content, row.name, "", {column / 2, y}, ui::kBodyText + 4, ui::kLight, true);
        value.setSize({column, kRow});
        value.text()->setAlignment(engine::TextAlign::Right);
        h.*row.field = &value;
        y -= kRow;
    }
    b.text(root, "DealNumberText", "", {0, -155}, ui::kSmallestText + 2, ui::kMuted)
        .setSize({860, 56});
    // Three buttons abreast, a finger's gap between them; their captions a size smaller
    // than a wider action button's, to leave each a margin.
    constexpr float kThird = 290, kStep = kThird + 36;
    const float buttons = ui::actionRowY(spec.size.y);
    auto third = [&](const char* name, art::ButtonColor color, const char* caption, float x) {
        SceneObject& made =
            ui::actionButton(b.engine_, name, root, color, caption, {x, buttons}, kThird);
        made.find("Label")->text()->setFontSize(ui::kBodyText);
        return &made;
    };
    h.YouWinRestartButton =
        third("YouWinRestartButton", art::ButtonColor::Green, "New Deal", -kStep);
    h.YouWinReplayButton = third("YouWinReplayButton", art::ButtonColor::Blue, "Replay", 0);
    h.YouWinLeaderBoardButton =
        third("YouWinLeaderBoardButton", art::ButtonColor::Orange, "Leaders", kStep);
    h.YouWinCloseButton = &b.closeCross(root, "YouWinCloseButton");
    pop.panel = &root;
    pop.YouwinScrollRect = &view;
    YouwinPop* events = &pop;
    Builder::onEnds(
        root, spec, [events] { events->YouWinPanelAnimatorDisable(); },
        [events] { events->YouWinPopOffFromAnimator(); });
    h.YouWinPop = &root;
    h.youWinPopScript = &pop;
}

void buildLosePanel(Builder& b, popUpsHandler& h, YouLosePop& pop) {
    // The winning line's text and buttons take a band of their own, the panel taller by it
    // only while they show.
    constexpr float kHeight = 720, kLineBand = 240;
    const PanelSpec spec{
        "GameOVerPop", "No More Moves", {kDealPanelWidth, kHeight + kLineBand}, triggers::kYouLose};
    SceneObject& root = b.panel(spec);
    constexpr float kTextWidth = kDealPanelWidth - 60;
    SceneObject& message = b.text(root, "Message", "The stock is empty and\nno card can be played.",
                                  {}, ui::kBodyText, ui::kMuted);
    message.setSize({kTextWidth, ui::kBodyText * 2.6f});
    // Whether the deal could have been won, and its number (the controller fills both).
    SceneObject& verdict = b.text(root, "DealVerdictText", "", {}, ui::kBodyText - 2, ui::kGold);
    verdict.setSize({kTextWidth, 60});
    SceneObject& number = b.text(root, "DealNumberText", "", {}, ui::kSmallestText + 2, ui::kMuted);
    number.setSize({860, 56});
    // Until which move the deal could still be won, and the ways back to that table.
    pop.WinningLineText = &b.text(root, "WinningLineText", "", {}, ui::kBodyText - 2);
    pop.WinningLineText->setSize({kTextWidth, 60});
    pop.BackToLineButton = &ui::actionButton(b.engine_, "BackToLineButton", root,
                                             art::ButtonColor::Orange, "Go Back", {});
    pop.ShowMeButton =
        &ui::actionButton(b.engine_, "ShowMeButton", root, art::ButtonColor::Purple, "Show Me", {});
    h.YouLoseRestartButton = &ui::actionButton(b.engine_, "YouLoseRestartButton", root,
                                               art::ButtonColor::Green, "New Deal", {});
    h.YouLoseReplayButton = &ui::actionButton(b.engine_, "YouLoseReplayButton", root,
                                              art::ButtonColor::Blue, "Replay", {});
    SceneObject& cross = b.closeCross(root, "YouLoseCloseButton");
    h.YouLoseCloseButton = &cross;
    pop.arrange = [&root, &cross, &message, &verdict, &number, &pop, &h](bool withLine) {
        const float height = withLine ? kHeight + kLineBand : kHeight;
        ui::resizePanel(root, {kDealPanelWidth, height}, cross);
        const float top = height / 2;
        message.setLocalPosition({0, top - 210});
        verdict.setLocalPosition({0, top - 325});
        number.setLocalPosition({0, top - 400});
        pop.WinningLineText->setLocalPosition({0, top - 480});
        for (float side : {-1.0f, 1.0f}) {
            SceneObject* line = side < 0 ? pop.BackToLineButton : pop.ShowMeButton;
            SceneObject* deal = side < 0 ? h.YouLoseRestartButton : h.YouLoseReplayButton;
            line->setLocalPosition({side * ui::kActionPairX, top - 610});
            deal->setLocalPosition({side * ui::kActionPairX, ui::actionRowY(height)});
        }
    };
    pop.showWinningLine(std::nullopt);
    pop.panel = &root;
    YouLosePop* events = &pop;
    Builder::onEnds(
        root, spec, [events] { events->YouWinPanelAnimatorDisable(); },
        [events] { events->YouLoosePopOffFromAnimator(); });
    h.GameOVerPop = &root;
    h.youLosePopScript = &pop;
}

void buildQuitPanel(Builder& b, popUpsHandler& h, quitPanelScript& quit) {
    const PanelSpec spec{"QuitPop", "Quit Game?", {kDealPanelWidth, 560}, triggers::kQuit};
    // Tapping anywhere outside the card closes it, like its close button.
    SceneObject& root = b.panel(spec, "QuitOveralCloseButton");
    quit.QuitOveralCloseButton = root.find("QuitOveralCloseButton");
    quit.QuitOveralCloseButton->addButton();
    b.text(root, "Message", "Your deal is kept for next time.", {0, 80}, ui::kBodyText, ui::kMuted)
        .setSize({kDealPanelWidth - 60, 70});
    const float buttons = ui::actionRowY(spec.size.y);
    quit.QuitYesButton = &ui::actionButton(b.engine_, "QuitYesButton", root, art::ButtonColor::Red,
                                           "Yes", {-ui::kActionPairX, buttons});
    quit.QuitNoButton = &ui::actionButton(b.engine_, "QuitNoButton", root, art::ButtonColor::Green,
                                          "No", {ui::kActionPairX, buttons});
    quit.QuitCloseButton = &b.closeCross(root, "QuitCloseButton");
    quit.PopUpHandlerScript = &h;
    quit.panel = &root;
    quitPanelScript* events = &quit;
    Builder::onEnds(
        root, spec, [events] { events->QuitPanelAnimatorDisable(); },
        [events] { events->QuitPAnelOffFromAnimator(); });
    h.QuitPop = &root;
}

void buildPlaceholders(Builder& b, popUpsHandler& h) {
    h.SettingsPopLandscape = &b.panel(
        {"SettingsPopLandscape", "Settings", kSettingsLandscapeSize, triggers::kSettingsLandscape});
    h.SettingsPopPortrait = &b.panel(
        {"SettingsPopPortrait", "Settings", kSettingsPortraitSize, triggers::kSettingsPortrait});
    h.settingPopPortAnimator = h.SettingsPopPortrait->animator();
    // Tapping beside a theme panel is one of its ways out (the settings panel wires them).
    h.ThemesPanelLandscape = &b.panel({"ThemesPanelLandscape",
                                       "Themes",
                                       {kThemeLandscapeWidth, kThemeLandscapeHeight},
                                       triggers::kThemesLandscape},
                                      "ThemePanelButton");
    h.ThemesPanelPortrait = &b.panel({"ThemesPanelPortrait",
                                      "Themes",
                                      {kThemePortraitWidth, kThemePortraitHeight},
                                      triggers::kThemesPortrait},
                                     "ThemePanelButton");
    h.StatisticsPop =
        &b.placeholder({"StatisticsPop", "Statistics", {900, 760}, triggers::kStatistics});
    // Tapping beside the picker is one of its ways out (its component wires them).
    h.LayoutsPop =
        &b.panel({"LayoutsPop", "Layouts", {900, 760}, triggers::kLayouts}, "LayoutPanelButton");
    // The rate prompt opens with its clip when the controller shows it and closes at once
    // (its component answers the opening clip's end and fills it).
    h.RateUsPop = &b.panel({"RateUsPop", "Rate Us", {kDealPanelWidth, 780}, triggers::kRateUs});
    // Its backdrop is its tap-beside way back (the settings panels wire it); its own builder
    // fills it.
    h.HowToPlayPop = &b.panel(
        {"HowToPlayPop", "How to Play", {kHowToPlayWidth, kHowToPlayHeight}, triggers::kHowToPlay},
        "HowToPlayPanelButton");
}

}  // namespace

Panels buildPanels(engine::Engine& engine, const art::Catalog& catalog, const Canvases& canvases,
                   gameManagerScript& controller) {
    Panels made;
    made.handler = std::make_unique<popUpsHandler>(engine, controller, *canvases.references);
    made.newGame = std::make_unique<::NewGamePop>();
    made.youWin = std::make_unique<YouwinPop>();
    made.youLose = std::make_unique<YouLosePop>();
    made.quit = std::make_unique<quitPanelScript>(engine);
    popUpsHandler& h = *made.handler;
    Builder b(engine, catalog, *canvases.popups);

    // Drawn below every panel: the hint points at the stock over the table.
    SceneObject& hint =
        b.text(*canvases.popups, "hintDrawCard", "Draw a card", {0, 0}, 50, ui::kGold, true);
    // As tall as the stock card it ends its slide on, so it keeps clear of the bar below.
    constexpr engine::Vec2 kHintPlate{400, 72};
    hint.setSize(kHintPlate);
    // A dark plate keeps the words readable over the cards; it must not catch presses.
    engine::Image& plate = hint.addImage();
    plate.setPicture(art::UiPictures::panel(kHintPlate.x, kHintPlate.y));
    plate.raycastTarget = false;
    hint.setActive(false);
    h.hintDrawCard = &hint;
    // A hint in words, over the middle of the table; like the draw notice it takes no press.
    constexpr engine::Vec2 kNoticePlate{960, 170};
    SceneObject& notice =
        b.text(*canvases.popups, "hintNotice", "", {0, 0}, ui::kBodyText, ui::kLight);
    notice.setSize(kNoticePlate);
    engine::Image& noticePlate = notice.addImage();
    noticePlate.setPicture(art::UiPictures::panel(kNoticePlate.x, kNoticePlate.y));
    noticePlate.raycastTarget = false;
    notice.setActive(false);
    h.hintNotice = &notice;

    buildPlaceholders(b, h);
    buildWinPanel(b, h, *made.youWin);
    buildLosePanel(b, h, *made.youLose);
    made.youLose->review = &controller.review;
    made.youLose->Init();
    buildNewGame(b, h, *made.newGame);
    h.DealNumberPop =
        &b.panel({"DealNumberPop", "Deal Number", kDealNumberSize, triggers::kDealNumber});
    made.dealNumber = buildDealNumber(engine, catalog, *h.DealNumberPop, *h.NewGamePop, controller);
    made.difficulty =
        buildDifficultyChoice(engine, *h.NewGamePop, kDifficultyY, controller.dealPicker);
    buildQuitPanel(b, h, *made.quit);
    made.statistics = buildStatistics(engine, catalog, h, controller);
    made.themes = buildThemes(engine, catalog, h, *canvases.references, controller);
    made.settings = buildSettings(engine, catalog, h, controller);
    made.layouts = buildLayoutPicker(engine, catalog, h, controller);
    made.howToPlay = buildHowToPlay(engine, catalog, h);

    made.newGame->GameManager = &controller;
    made.newGame->canvasReferenceScript = canvases.references.get();
    made.newGame->Start();
    made.quit->Start();
    return made;
}

}  // namespace scene
