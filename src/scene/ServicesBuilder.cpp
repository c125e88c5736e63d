#include "scene/ServicesBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "art/Catalog.h"
#include "art/Icons.h"
#include "art/ServicePictures.h"
#include "platform/Engine.h"
#include "scene/UiKit.h"
#include "screens/PanelTriggers.h"
#include "screens/popUpsHandler.h"

namespace scene {

namespace {

using engine::SceneObject;
using engine::Vec2;

// Above the bottom bar and the splash: these screens stand in front of the whole game.
constexpr int kServicesSortOrder = 50;
// At this weight the canvas is 1080 units across a 9:16 portrait screen and 1080 units
// tall on a 16:9 landscape one, so every screen below fits either way up.
constexpr float kServicesWeight = 0.5f;
// The advert's poster at its own proportions; it is shown as large as the screen allows.
constexpr Vec2 kPosterSize{800, 1000};
// As wide as a portrait screen allows (ui::canvasFit narrows them on a 9:21 phone), and low
// enough for the 943 units a 21:9 screen shows from top to bottom.
constexpr Vec2 kLeaderboardSize{1020, 900};
constexpr Vec2 kUpdateSize{1020, 640};
// The rows stand between the tabs and the Done button, clear of both.
constexpr float kRowHeight = 48;
constexpr int kRows = 8;
constexpr float kTabsY = 235;
constexpr float kTabWidth = 420;
// Each star its own finger-sized target, a gap between neighbours.
constexpr float kStarSize = ui::kTouchTarget;
constexpr float kStarStep = kStarSize + 24;

SceneObject& servicesCanvas(engine::Engine& engine) {
    SceneObject& made = engine.scene.create("ServicesCanvas");
    engine::Canvas& canvas = made.addCanvas();
    canvas.setReferenceResolution({1920, 1080});
    canvas.setSortOrder(kServicesSortOrder);
    canvas.setMatchWeight(kServicesWeight);
    canvas.fillsScreen = true;
    engine.scene.refreshCanvases();
    return made;
}

// A hidden screen over the whole screen: a backdrop that takes every press (a button when
// `backdropCloses`, so a tap beside the card can close it) and the framed, titled card,
// kept fitted to the screen.
SceneObject& screen(engine::Engine& engine, SceneObject& canvas, const char* name,
                    const char* title, Vec2 size, float backdropAlpha, const char* backdropName) {
    SceneObject& root = ui::object(engine, name, canvas, {0, 0}, size);
    SceneObject& backdrop = ui::picture(engine, backdropName, root,
                                        ui::solid({0.02f, 0.03f, 0.06f, 1}), {0, 0}, {6000, 6000});
    backdrop.image()->setAlpha(backdropAlpha);
    backdrop.addButton();
    ui::picture(engine, "Frame", root, art::UiPictures::popupFrame(size.x, size.y, 110), {0, 0},
                size);
    ui::label(engine, "Title", root, title, {0, size.y / 2 - 72}, 54, ui::kGold, true)
        .setSize({size.x - 200, 80});
    ui::keepFitted(engine, root);
    root.setActive(false);
    return root;
}

// A label on a dark plate of its own, so it reads over any part of the poster.
SceneObject& platedLabel(engine::Engine& engine, const char* name, SceneObject& parent,
                         const char* text, Vec2 at, Vec2 size) {
    SceneObject& made = ui::label(engine, name, parent, text, at, ui::kSmallestText, ui::kLight);
    made.setSize(size);
    engine::Image& plate = made.addImage();
    plate.setPicture(art::UiPictures::panel(size.x, size.y));
    plate.raycastTarget = false;
    return made;
}

std::unique_ptr<HouseAdvertPanel> buildHouseAdvert(engine::Engine& engine,
                                                   const art::Catalog& catalog,
                                                   SceneObject& canvas) {
    SceneObject& root = ui::object(engine, "HouseAdvert", canvas, {0, 0}, kPosterSize);
    // Nothing of the game shows through, and no press reaches it.
    ui::picture(engine, "Backdrop", root, ui::solid({0.01f, 0.01f, 0.03f, 1}), {0, 0},
                {6000, 6000});
    ui::picture(engine, "Poster", root,
                art::ServicePictures::houseAdvert(kPosterSize.x, kPosterSize.y), {0, 0},
                kPosterSize);
    const Vec2 half = kPosterSize * 0.5f;
    constexpr float kInset = 80;  // of the corner controls' middles from the poster's edges
    platedLabel(engine, "AdTag", root, "Advertisement", {-half.x + 40 + 160, half.y - kInset},
                {320, 60});
    const Vec2 corner{half.x - kInset, half.y - kInset};
    SceneObject& close =
        ui::iconButton(engine, "HouseAdvertClose", root,
                       catalog.ui("icon/" + art::Icons::id(art::Icon::Close)), corner, 88);
    SceneObject& countdown =
        platedLabel(engine, "HouseAdvertCountdown", root, "", {corner.x - 70, corner.y}, {260, 60});
    SceneObject& action =
        ui::actionButton(engine, "HouseAdvertAction", root, art::ButtonColor::Green, "Learn More",
                         {0, ui::actionRowY(kPosterSize.y) + 20}, 520);
    root.setActive(false);
    return std::make_unique<HouseAdvertPanel>(engine, root, close, countdown, action);
}

LeaderboardPanel::Row leaderboardRow(engine::Engine& engine, SceneObject& parent, int index,
                                     float y) {
    constexpr Vec2 kRow{900, kRowHeight - 6};
    LeaderboardPanel::Row row;
    row.root = &ui::object(engine, "Row" + std::to_string(index + 1), parent, {0, y}, kRow);
    row.plate = &ui::picture(engine, "Highlight", *row.root, ui::solid({1.0f, 0.84f, 0.42f, 0.22f}),
                             {0, 0}, kRow);
    row.plate->image()->raycastTarget = false;
    auto cell = [&](const char* name, float x, float width, engine::TextAlign align) {
        SceneObject& made =
            ui::label(engine, name, *row.root, "", {x, 0}, ui::kSmallestText + 2, ui::kLight, true);
        made.setSize({width, kRow.y});
        made.text()->setAlignment(align);
        return &made;
    };
    row.rank = cell("Rank", -380, 90, engine::TextAlign::Right);
    row.player = cell("Player", -80, 460, engine::TextAlign::Left);
    row.score = cell("Score", 310, 260, engine::TextAlign::Right);
    row.root->setActive(false);
    return row;
}

LeaderboardPanel::Tab leaderboardTab(engine::Engine& engine, SceneObject& parent, const char* name,
                                     const char* caption, float x) {
    LeaderboardPanel::Tab tab;
    tab.button = &ui::actionButton(engine, name, parent, art::ButtonColor::Blue, caption,
                                   {x, kTabsY}, kTabWidth);
    // A gold bar along the chosen tab's foot.
    tab.mark = &ui::picture(engine, "Chosen", *tab.button, ui::solid(ui::kGold),
                            {0, -ui::kTouchTarget / 2 + 14}, {kTabWidth - 80, 10});
    tab.mark->image()->raycastTarget = false;
    tab.mark->setActive(false);
    return tab;
}

std::unique_ptr<LeaderboardPanel> buildLeaderboard(engine::Engine& engine,
                                                   const art::Catalog& catalog,
                                                   SceneObject& canvas) {
    SceneObject& root = screen(engine, canvas, "LeaderboardPanel", "Leaderboard", kLeaderboardSize,
                               0.7f, "LeaderboardBackdrop");
    const std::array<LeaderboardPanel::Tab, 2> tabs{
        leaderboardTab(engine, root, "WinsTab", "Won deals", -ui::kActionPairX),
        leaderboardTab(engine, root, "DailyTab", "Daily Deal", ui::kActionPairX)};
    std::vector<LeaderboardPanel::Row> rows;
    const float firstRow = kTabsY - ui::kTouchTarget / 2 - 12 - kRowHeight / 2;
    for (int i = 0; i < kRows; ++i)
        rows.push_back(
            leaderboardRow(engine, root, i, firstRow - kRowHeight * static_cast<float>(i)));
    SceneObject& message =
        ui::label(engine, "BoardMessage", root, "", {0, firstRow - 120}, ui::kBodyText, ui::kMuted);
    message.setSize({kLeaderboardSize.x - 80, 60});
    SceneObject& done = ui::actionButton(engine, "LeaderboardDone", root, art::ButtonColor::Green,
                                         "Done", {0, ui::actionRowY(kLeaderboardSize.y)});
    SceneObject& close = ui::closeCross(engine, catalog, "LeaderboardClose", root);
    return std::make_unique<LeaderboardPanel>(
        engine, root, std::move(rows), message, tabs,
        std::vector<SceneObject*>{&done, &close, root.find("LeaderboardBackdrop")});
}

std::unique_ptr<UpdatePromptPanel> buildUpdatePrompt(engine::Engine& engine, SceneObject& canvas) {
    // An immediate update blocks the game: the screen behind is covered, not dimmed.
    SceneObject& root = screen(engine, canvas, "UpdatePrompt", "Update Available", kUpdateSize,
                               0.97f, "UpdateBackdrop");
    constexpr float kTextWidth = kUpdateSize.x - 60;
    SceneObject& message =
        ui::label(engine, "UpdateMessage", root, "", {0, 110}, ui::kBodyText + 2, ui::kLight, true);
    message.setSize({kTextWidth, 66});
    ui::label(engine, "UpdateDetail", root, "Update takes you to the store.", {0, 35},
              ui::kBodyText, ui::kMuted)
        .setSize({kTextWidth, 62});
    const float buttons = ui::actionRowY(kUpdateSize.y);
    SceneObject& later = ui::actionButton(engine, "UpdateLaterButton", root, art::ButtonColor::Grey,
                                          "Not now", {-ui::kActionPairX, buttons});
    SceneObject& update = ui::actionButton(engine, "UpdateNowButton", root, art::ButtonColor::Green,
                                           "Update", {ui::kActionPairX, buttons});
    return std::make_unique<UpdatePromptPanel>(engine, root, message, update, later);
}

// The rate prompt's content, on the panel controller's prompt: five stars (each an empty
// star button with its filled star over it), Later, Submit and the close cross.
std::unique_ptr<RateUsScript> buildRatePrompt(engine::Engine& engine, const art::Catalog& catalog,
                                              popUpsHandler& panels) {
    SceneObject& root = *panels.RateUsPop;
    auto rate = std::make_unique<RateUsScript>(engine, root);
    const Vec2 size = root.size();
    ui::label(engine, "Message", root, "Enjoying the game?\nTell us how we are doing.",
              {0, size.y / 2 - 195}, ui::kBodyText, ui::kMuted)
        .setSize({size.x - 60, ui::kBodyText * 2.6f});
    SceneObject** stars[] = {&rate->Star1, &rate->Star2, &rate->Star3, &rate->Star4, &rate->Star5};
    for (int i = 0; i < RateUsScript::kStars; ++i) {
        const float x = kStarStep * static_cast<float>(i - RateUsScript::kStars / 2);
        SceneObject& star = ui::picture(engine, "Star" + std::to_string(i + 1), root,
                                        art::ServicePictures::ratingStar(false, kStarSize), {x, 20},
                                        {kStarSize, kStarSize});
        star.addButton();
        SceneObject& filled =
            ui::picture(engine, "Filled", star, art::ServicePictures::ratingStar(true, kStarSize),
                        {0, 0}, {kStarSize, kStarSize});
        filled.image()->raycastTarget = false;
        filled.setActive(false);
        *stars[i] = &star;
        rate->starImage.push_back(&filled);
    }
    const float buttons = ui::actionRowY(size.y);
    rate->LaterButton = &ui::actionButton(engine, "LaterButton", root, art::ButtonColor::Blue,
                                          "Later", {-ui::kActionPairX, buttons});
    rate->SubmitButton = &ui::actionButton(engine, "SubmitButton", root, art::ButtonColor::Green,
                                           "Submit", {ui::kActionPairX, buttons});
    rate->closeButton = &ui::closeCross(engine, catalog, "closeButton", root);
    RateUsScript* events = rate.get();
    root.animator()->onClipEnd(triggers::kRateUs.open, [events] { events->AnimationComplete(); });
    return rate;
}

}  // namespace

Services buildServices(engine::Engine& engine, const art::Catalog& catalog, const Sdks& sdks,
                       popUpsHandler& panels, engine::SceneObject& owner) {
    Services made;
    made.interstitial = std::make_unique<AdMobIntrestitialAd>(engine, sdks.adverts, owner);
    made.banner = std::make_unique<AdMobBannerAd>(engine, sdks.adverts);
    made.leaderBoard = std::make_unique<LeaderBoard>(engine, sdks.games);
    made.inAppUpdate = std::make_unique<InAppUpdate>(sdks.updates);
    made.rateUs = buildRatePrompt(engine, catalog, panels);
    // A borrowed pointer: the returned `Services` owns the prompt, and moving that struct leaves
    // the component where it is. Once the struct is destroyed, the panel controller must not use
    // this pointer.
    panels.rateUsScript = made.rateUs.get();

    SceneObject& canvas = servicesCanvas(engine);
    made.leaderboard = buildLeaderboard(engine, catalog, canvas);
    made.updatePrompt = buildUpdatePrompt(engine, canvas);
    // Built last on the shared canvas, so the advert is drawn over the other two screens if more
    // than one is showing.
    made.houseAdvert = buildHouseAdvert(engine, catalog, canvas);
    return made;
}

}  // namespace scene
