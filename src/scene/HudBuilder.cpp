#include "scene/HudBuilder.h"

#include <cmath>
#include <numbers>

#include "art/Catalog.h"
#include "art/Icons.h"
#include "platform/Engine.h"
#include "scene/CanvasesBuilder.h"
#include "scene/UiKit.h"

namespace scene {

namespace {

constexpr float kBarHeight = 150;
constexpr float kTopBarHeight = 150;
constexpr float kButtonSize = 86;
// From one of the bar's buttons to the next: their captions keep a finger's width apart.
constexpr float kButtonStep = 265;
// The row of buttons with their captions, which shrinks to fit a narrower screen.
constexpr engine::Vec2 kButtonRow{4 * kButtonStep - 60, kBarHeight};

// A bar's strip runs on past the scene's sides to the screen's edges, on screens up to seven
// times as wide as they are tall (wider than 21:9 the scene is letterboxed). Its shading only
// changes downwards, so a narrow picture stretched across serves, with a small raster.
constexpr float kStripWidth = 8000;
engine::PicturePtr strip(float height) {
    return art::UiPictures::bar(256, height);
}

engine::AnimationClip slideClip(const char* name, float fromY, float toY) {
    return {name, kBarSlideSeconds, false, [fromY, toY](engine::SceneObject& bar, double t) {
                // Runs k from 0 to 1 over the clip. Halfway through, eased is 1 - 0.5 * 0.5 =
                // 0.75, so a slide from 0 to -220 is already at -165.
                const float k = static_cast<float>(t / kBarSlideSeconds);
                // Ease out: quick start, gentle arrival.
                const float eased = 1 - (1 - k) * (1 - k);
                bar.setLocalPosition({0, fromY + (toY - fromY) * eased});
            }};
}

// A soft breathing pulse that draws the eye without being noisy.
engine::AnimationClip attentionClip() {
    return {"Attention", 1.2, true, [](engine::SceneObject& button, double t) {
                // One full sine wave per 1.2-second loop: scale 1 at the start, 1.08 at 0.3 s,
                // 0.92 at 0.9 s and 1 again at the end, so the repeat shows no jump.
                const float s =
                    1.0f + 0.08f * static_cast<float>(std::sin(t / 1.2 * 2 * std::numbers::pi));
                button.setLocalScale({s, s});
            }};
}

void buildBottomBar(engine::Engine& engine, const art::Catalog& catalog, Hud& hud,
                    engine::SceneObject& canvas) {
    // The anchor hugs the screen's bottom edge; the bar inside it slides.
    engine::SceneObject& anchor =
        ui::object(engine, "HudDownAnchor", canvas, {0, 0}, {1920, kBarHeight});
    ui::pinToEdge(engine, anchor, ui::Edge::Bottom, kBarHeight / 2);
    engine::SceneObject& bar = ui::object(engine, "HudDown", anchor, {0, 0}, {1920, kBarHeight});
    ui::picture(engine, "HudDownStrip", bar, strip(kBarHeight), {0, 0}, {kStripWidth, kBarHeight})
        .image()
        ->raycastTarget = true;  // presses between the buttons must not reach the table
    engine::Animator& slide = bar.addAnimator();
    slide.addClip(slideClip("HudDownSlide", 0, -kBarSlideDistance));
    slide.addClip(slideClip("HudUpSlide", -kBarSlideDistance, 0));
    slide.addTrigger("Down", "HudDownSlide");
    slide.addTrigger("Up", "HudUpSlide");
    slide.enabled = false;

    hud.bottomBar = &bar;
    hud.down = std::make_unique<downHudReference>(bar);
    downHudReference& down = *hud.down;
    downHudReference* events = hud.down.get();
    slide.onClipEnd("HudDownSlide", [events] { events->FinishAnimation(); });
    slide.onClipEnd("HudUpSlide", [events] { events->FinishAnimation(); });

    // Spread over the portrait canvas's 1080 units, and scaled down to fit a narrower one.
    engine::SceneObject& row = ui::object(engine, "HudDownButtons", bar, {0, 0}, kButtonRow);
    ui::keepFitted(engine, row);
    const float y = 30;
    auto icon = [&](art::Icon which) { return catalog.ui("icon/" + art::Icons::id(which)); };
    auto place = [&](const char* name, art::Icon which, float step, const char* caption) {
        return &ui::iconButton(engine, name, row, icon(which), {step * kButtonStep, y}, kButtonSize,
                               caption);
    };
    down.SettingsButton = place("SettingsButton", art::Icon::Settings, -1.5f, "Settings");
    down.NewGameButton = place("NewGameButton", art::Icon::NewGame, -0.5f, "New Game");
    down.HintButton = place("HintButton", art::Icon::Hint, 0.5f, "Hint");
    down.UndoButton = place("UndoButton", art::Icon::Undo, 1.5f, "Undo");
    engine::Animator& attention = down.NewGameButton->addAnimator();
    attention.addClip(attentionClip());
    attention.play("Attention");
    attention.enabled = false;

    // A small red dot on the Settings button's corner.
    down.SettingsNotification =
        &ui::picture(engine, "SettingsNotification", *down.SettingsButton,
                     art::UiPictures::button(art::ButtonColor::Red, 28, 28), {32, 32}, {28, 28});
    down.SettingsNotification->image()->raycastTarget = false;
}

engine::SceneObject& topVariant(engine::Engine& engine, const char* name,
                                engine::SceneObject& canvas, float width, float spread,
                                engine::SceneObject*& timer, engine::SceneObject*& score,
                                const char* timerName, const char* scoreName) {
    engine::SceneObject& variant = ui::object(engine, name, canvas, {0, 0}, {width, kTopBarHeight});
    // Flush with the screen's top edge: no felt shows above the bar.
    ui::pinToEdge(engine, variant, ui::Edge::Top, kTopBarHeight / 2);
    ui::picture(engine, "Strip", variant, strip(kTopBarHeight), {0, 0},
                {kStripWidth, kTopBarHeight});
    // Each figure under its name.
    auto text = [&](const char* textName, const char* shown, engine::Vec2 at, float size,
                    engine::Color color, bool bold) {
        engine::SceneObject& made =
            ui::label(engine, textName, variant, shown, at, size, color, bold);
        made.setSize({360, size * 1.3f});
        return &made;
    };
    constexpr float kCaptionY = 38, kFigureY = -22;
    text("TimeCaption", "TIME", {-spread, kCaptionY}, ui::kBodyText, ui::kMuted, false);
    text("ScoreCaption", "SCORE", {spread, kCaptionY}, ui::kBodyText, ui::kMuted, false);
    timer = text(timerName, "0:00", {-spread, kFigureY}, ui::kClockText, ui::kLight, true);
    score = text(scoreName, "0", {spread, kFigureY}, ui::kClockText, ui::kGold, true);
    return variant;
}

}  // namespace

Hud buildHud(engine::Engine& engine, const art::Catalog& catalog, const Canvases& canvases) {
    Hud hud;
    buildBottomBar(engine, catalog, hud, *canvases.hudDown);
    hud.down->canvasReferenceScript = canvases.references.get();

    hud.top = std::make_unique<topHudReferences>();
    topHudReferences& top = *hud.top;
    top.TopHudLandscape =
        &topVariant(engine, "TopHudLandscape", *canvases.topHud, 1920, 420, top.TimerLandscapeText,
                    top.ScoreLandscapeText, "TimerLandscapeText", "ScoreLandscapeText");
    top.TopHudPortrait =
        &topVariant(engine, "TopHudPortrait", *canvases.topHud, 1080, 260, top.TimerPortraitText,
                    top.ScorePortraitText, "TimerPortraitText", "ScorePortraitText");
    top.TopHudPortrait->setActive(false);
    return hud;
}

}  // namespace scene
