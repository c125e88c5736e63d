/*
 * Builds the components that connect the game to its adverts, leaderboard, update check and rate
 * prompt, together with the screens shown in front of play. `buildServices` creates the SDK
 * wrappers first, then fills the rate prompt that the panel controller already owns, and last puts
 * three hidden screens on a canvas of their own. Each screen builder makes its scene objects and
 * hands them to a panel class, which works on them from then on. The scene keeps the objects while
 * the returned `Services` owns the components, so pointers and callbacks to the components hold
 * only while that result lives.
 */
#include "scene/ServicesBuilder.h"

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
constexpr Vec2 kPosterSize{780, 950};
constexpr Vec2 kLeaderboardSize{900, 1000};
constexpr Vec2 kUpdateSize{880, 620};
// The distance from one row's centre to the next; the rows themselves are 8 units lower, which
// leaves a gap between neighbours.
constexpr float kRowHeight = 76;
constexpr int kRows = 9;
constexpr float kStarSize = 120;
// Centre to centre: with stars 120 wide this leaves 20 units between them.
constexpr float kStarStep = 140;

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
// `backdropCloses`, so a tap beside the card can close it) and the framed, titled card.
SceneObject& screen(engine::Engine& engine, SceneObject& canvas, const char* name,
                    const char* title, Vec2 size, float backdropAlpha, const char* backdropName) {
    SceneObject& root = ui::object(engine, name, canvas, {0, 0}, size);
    // Created before the frame and the title so that it lies behind them. At 6000 units a side it
    // reaches well past the canvas on ordinary screen shapes, although the root is only as large
    // as the card.
    SceneObject& backdrop = ui::picture(engine, backdropName, root,
                                        ui::solid({0.02f, 0.03f, 0.06f, 1}), {0, 0}, {6000, 6000});
    backdrop.image()->setAlpha(backdropAlpha);
    // The backdrop is a button on both screens that use this helper, but a tap on it closes
    // nothing by itself. The leaderboard passes its backdrop to the panel along with Done and the
    // cross; the update prompt does not.
    backdrop.addButton();
    ui::picture(engine, "Frame", root, art::UiPictures::popupFrame(size.x, size.y, 110), {0, 0},
                size);
    ui::label(engine, "Title", root, title, {0, size.y / 2 - 72}, 54, ui::kGold, true)
        .setSize({size.x - 200, 80});
    root.setActive(false);
    return root;
}

// Does not go through `screen()`: the advert has a poster instead of a titled frame, its backdrop
// stays fully opaque, and that backdrop is not a button. The panel receives only the cross and the
// countdown to work with.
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
    SceneObject& tag =
        ui::label(engine, "AdTag", root, "Advertisement",
                  {-kPosterSize.x / 2 + 150, kPosterSize.y / 2 - 44}, 24, ui::kMuted);
    tag.setSize({220, 40});
    // Shared by the cross and the countdown. With a 780 by 950 poster it is (334, 423), measured
    // from the poster's centre.
    const Vec2 corner{kPosterSize.x / 2 - 56, kPosterSize.y / 2 - 52};
    SceneObject& close =
        ui::iconButton(engine, "HouseAdvertClose", root,
                       catalog.ui("icon/" + art::Icons::id(art::Icon::Close)), corner, 76);
    SceneObject& countdown = ui::label(engine, "HouseAdvertCountdown", root, "",
                                       {corner.x - 70, corner.y}, 28, ui::kLight);
    countdown.setSize({220, 44});
    engine::Image& plate = countdown.addImage();
    plate.setPicture(art::UiPictures::panel(220, 56));
    // The countdown's box runs from x = 154 to 374 and is created after the cross, which spans 296
    // to 372. If the plate took presses, it could catch those meant for the cross.
    plate.raycastTarget = false;
    root.setActive(false);
    return std::make_unique<HouseAdvertPanel>(engine, root, close, countdown);
}

// `index` counts from 0 while the object names count from 1, so index 0 makes "Row1". The texts
// start empty, and the returned pointers are how the panel reaches the cells.
LeaderboardPanel::Row leaderboardRow(engine::Engine& engine, SceneObject& parent, int index,
                                     float y) {
    LeaderboardPanel::Row row;
    row.root = &ui::object(engine, "Row" + std::to_string(index + 1), parent, {0, y},
                           {760, kRowHeight - 8});
    // Made before the cells so that the tint lies behind their text.
    row.plate = &ui::picture(engine, "Highlight", *row.root, ui::solid({1.0f, 0.84f, 0.42f, 0.22f}),
                             {0, 0}, {760, kRowHeight - 8});
    row.plate->image()->raycastTarget = false;
    // Here x is the centre of a cell, not its left edge. The three columns span -365 to -275, -250
    // to 170 and 190 to 370, so they stay apart and inside the row's 380 units either side. A
    // wider cell needs its neighbours moved.
    auto cell = [&](const char* name, float x, float width, engine::TextAlign align) {
        SceneObject& made = ui::label(engine, name, *row.root, "", {x, 0}, 36, ui::kLight, true);
        made.setSize({width, kRowHeight - 8});
        made.text()->setAlignment(align);
        return &made;
    };
    row.rank = cell("Rank", -320, 90, engine::TextAlign::Right);
    row.player = cell("Player", -40, 420, engine::TextAlign::Left);
    row.score = cell("Score", 280, 180, engine::TextAlign::Right);
    return row;
}

std::unique_ptr<LeaderboardPanel> buildLeaderboard(engine::Engine& engine,
                                                   const art::Catalog& catalog,
                                                   SceneObject& canvas) {
    SceneObject& root = screen(engine, canvas, "LeaderboardPanel", "Leaderboard", kLeaderboardSize,
                               0.7f, "LeaderboardBackdrop");
    ui::label(engine, "Subtitle", root, "Won deals, all layouts", {0, 330}, 30, ui::kMuted)
        .setSize({700, 44});
    std::vector<LeaderboardPanel::Row> rows;
    // Row 0 is centred at y = 250, row 1 at 174, and so on downwards; the vector keeps this order
    // from top to bottom.
    for (int i = 0; i < kRows; ++i)
        rows.push_back(leaderboardRow(engine, root, i, 250 - kRowHeight * static_cast<float>(i)));
    SceneObject& empty =
        ui::label(engine, "NoScores", root, "No scores yet: win a deal!", {0, 0}, 34, ui::kMuted);
    SceneObject& done = ui::button(engine, "LeaderboardDone", root, art::ButtonColor::Green, "Done",
                                   {0, -kLeaderboardSize.y / 2 + 90}, {280, 92});
    SceneObject& close = ui::closeCross(engine, catalog, "LeaderboardClose", root);
    // The backdrop is found again by name, so the string must match the one given to `screen()`
    // above; otherwise the lookup finds no backdrop to pass on.
    return std::make_unique<LeaderboardPanel>(
        engine, root, std::move(rows), empty,
        std::vector<SceneObject*>{&done, &close, root.find("LeaderboardBackdrop")});
}

// The message label starts empty and goes to the panel, which can then set its text; the detail
// line is fixed. There is no close cross and the backdrop is not handed over, so the panel is
// given just the two buttons. Its constructor takes the update button before the later one, the
// reverse of the order they are built in.
std::unique_ptr<UpdatePromptPanel> buildUpdatePrompt(engine::Engine& engine, SceneObject& canvas) {
    // An immediate update blocks the game: the screen behind is covered, not dimmed.
    SceneObject& root = screen(engine, canvas, "UpdatePrompt", "Update Available", kUpdateSize,
                               0.97f, "UpdateBackdrop");
    SceneObject& message =
        ui::label(engine, "UpdateMessage", root, "", {0, 90}, 38, ui::kLight, true);
    message.setSize({760, 56});
    ui::label(engine, "UpdateDetail", root, "It brings the newest tables and fixes.", {0, 20}, 30,
              ui::kMuted)
        .setSize({760, 44});
    SceneObject& later = ui::button(engine, "UpdateLaterButton", root, art::ButtonColor::Grey,
                                    "Not now", {-190, -170}, {300, 96});
    SceneObject& update = ui::button(engine, "UpdateNowButton", root, art::ButtonColor::Green,
                                     "Update", {190, -170}, {300, 96});
    return std::make_unique<UpdatePromptPanel>(engine, root, message, update, later);
}

// The rate prompt's content, on the panel controller's prompt: five stars (each an empty
// star button with its filled star over it), Later, Submit and the close cross.
std::unique_ptr<RateUsScript> buildRatePrompt(engine::Engine& engine, const art::Catalog& catalog,
                                              popUpsHandler& panels) {
    // `RateUsPop` must already exist and have its animator, since both are dereferenced here
    // without a check.
    SceneObject& root = *panels.RateUsPop;
    auto rate = std::make_unique<RateUsScript>(engine, root);
    ui::label(engine, "Message", root, "Enjoying the game? Tell us how we are doing.", {0, 150}, 32,
              ui::kMuted)
        .setSize({760, 50});
    // Addresses of the component's separate star fields, so that the loop can fill them by index.
    // There are five entries, so `kStars` must not exceed five.
    SceneObject** stars[] = {&rate->Star1, &rate->Star2, &rate->Star3, &rate->Star4, &rate->Star5};
    for (int i = 0; i < RateUsScript::kStars; ++i) {
        // The integer division makes the middle star number 2 of 0 to 4, giving x = -280, -140, 0,
        // 140 and 280. An even number of stars would not be centred by this formula.
        const float x = kStarStep * static_cast<float>(i - RateUsScript::kStars / 2);
        SceneObject& star = ui::picture(engine, "Star" + std::to_string(i + 1), root,
                                        art::ServicePictures::ratingStar(false, kStarSize), {x, 20},
                                        {kStarSize, kStarSize});
        star.addButton();
        SceneObject& filled =
            ui::picture(engine, "Filled", star, art::ServicePictures::ratingStar(true, kStarSize),
                        {0, 0}, {kStarSize, kStarSize});
        // The filled star covers its button completely, so it must let presses through or a star
        // once filled could no longer be tapped.
        filled.image()->raycastTarget = false;
        filled.setActive(false);
        *stars[i] = &star;
        // Appended in the same order as the star fields, so entry i is the filling of star i + 1.
        rate->starImage.push_back(&filled);
    }
    rate->LaterButton = &ui::button(engine, "LaterButton", root, art::ButtonColor::Blue, "Later",
                                    {-180, -190}, {280, 96});
    rate->SubmitButton = &ui::button(engine, "SubmitButton", root, art::ButtonColor::Green,
                                     "Submit", {180, -190}, {280, 96});
    rate->closeButton = &ui::closeCross(engine, catalog, "closeButton", root);
    // The callback keeps a plain pointer. Returning the `unique_ptr` does not move the component
    // itself, so the address stays good, but the component must live as long as this animator can
    // still finish the opening clip.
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
