#include "scene/CelebrationsBuilder.h"

#include <algorithm>
#include <array>
#include <string>

#include "art/Catalog.h"
#include "art/Icons.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "scene/CelebrationFigures.h"
#include "scene/UiKit.h"
#include "screens/PlayAreaPlacement.h"

namespace scene {

namespace {

using engine::SceneObject;
using engine::Vec2;
using figures::PointSet;

constexpr int kSortOrder = 37;  // over the bars (35), under the splash (40)
constexpr float kBackdropAlpha = 0.6f;
// The close button's middle lies this far inside the screen's top and right edges: its press
// area then keeps clear of them and of a phone's rounded corner.
constexpr float kCloseSize = 104;
constexpr float kCloseInset = 100;
// The figure's share of the screen's width at most, and the felt it keeps from the bars.
constexpr float kWidthShare = 0.92f;
constexpr float kBarMargin = 12;
// The pile the cards leave lies this far under the figure.
constexpr float kPileGap = 20;

constexpr std::array<const char*, 6> kNames{"Castle", "Crown", "Shield", "Smiley", "Star", "Sword"};

// The Star: as many runners as fill its path once, released a pass's share apart.
constexpr int kStarCards = 40;
constexpr float kStarSeconds = 10;

class Builder {
  public:
    Builder(engine::Engine& engine, const art::Catalog& catalog, SceneObject& canvas)
        : engine_(engine), catalog_(catalog), canvas_(canvas) {}

    /// A celebration's object, hidden until it plays; dress() fills it.
    SceneObject& root(const char* name) {
        SceneObject& made =
            ui::object(engine_, std::string(name) + "Animation", canvas_, {0, 0}, {0, 0});
        made.setActive(false);
        return made;
    }

    // The backdrop (which also keeps presses off the table), the figure with its card
    // template and the close button. The group parents and points made next go on it.
    void dress(SceneObject& root, const char* name, CelebrationBase& celebration, Vec2 room) {
        SceneObject& backdrop = ui::picture(
            engine_, "Backdrop", root, ui::solid({0.01f, 0.03f, 0.02f, 1}), {0, 0}, {6000, 6000});
        backdrop.image()->setAlpha(kBackdropAlpha);
        figure_ = &ui::object(engine_, "Figure", root, {0, 0}, room);
        points_ = &engine_.scene.create("Points", figure_);
        points_->setActive(false);  // places only: nothing to draw or press
        celebration.cardPrefab = &cardTemplate();
        celebration.CloseButton = &ui::iconButton(
            engine_, std::string(name) + "Close", root,
            catalog_.ui("icon/" + art::Icons::id(art::Icon::Close)), {0, 0}, kCloseSize);
    }

    /// Placed by the fit, on the celebration itself: under the figure.
    SceneObject& startPoint() {
        return ui::object(engine_, "StartPoint", *figure_->parent(), {}, {});
    }

    /// A group parent; parents made later are drawn over earlier ones.
    SceneObject& parent(const char* name, Vec2 at = {}) {
        return ui::object(engine_, name, *figure_, at, {0, 0});
    }

    std::vector<SceneObject*> points(const std::string& name, const PointSet& set) {
        SceneObject& group = engine_.scene.create(name, points_);
        std::vector<SceneObject*> made;
        for (std::size_t i = 0; i < set.size(); ++i) {
            SceneObject& point =
                ui::object(engine_, std::to_string(i), group, set[i].at, set[i].size);
            point.setLocalRotation(set[i].rotation);
            made.push_back(&point);
        }
        return made;
    }

  private:
    SceneObject& cardTemplate() {
        SceneObject& card = engine_.scene.create("CelebrationCard", figure_);
        card.setSize(figures::kCardSize);
        card.addImage().setPicture(catalog_.cardBacks().front());
        card.image()->raycastTarget = false;
        card.setActive(false);
        return card;
    }

    engine::Engine& engine_;
    const art::Catalog& catalog_;
    SceneObject& canvas_;
    SceneObject* figure_ = nullptr;
    SceneObject* points_ = nullptr;
};

// Makes the controller on a new celebration object and dresses the object.
template <class Controller>
std::unique_ptr<Controller> celebration(engine::Engine& engine, Builder& b, const char* name,
                                        Vec2 room) {
    auto made = std::make_unique<Controller>(engine, b.root(name));
    b.dress(made->object(), name, *made, room);
    return made;
}

void buildCastle(engine::Engine& engine, Builder& b, Celebrations& into) {
    into.castle = celebration<CastleAnimationController>(engine, b, "Castle", figures::kCastleBox);
    CastleAnimationController& castle = *into.castle;
    const figures::CastleFigure figure = figures::castle();
    castle.StartPoint = &b.startPoint();
    castle.CastleParent = &b.parent("CastleParent");
    castle.BeltBasePoints = b.points("BeltBasePoints", figure.belt);
    castle.MainCastlePoints = b.points("MainCastlePoints", figure.building);
    castle.MiddleGatePoints = b.points("MiddleGatePoints", figure.gate);
    castle.LeftTopTowerPoints = b.points("LeftTopTowerPoints", figure.leftTower);
    castle.RightTopTowerPoints = b.points("RightTopTowerPoints", figure.rightTower);
}

void buildCrown(engine::Engine& engine, Builder& b, Celebrations& into) {
    into.crown = celebration<CrownAnimationController>(engine, b, "Crown", figures::kCrownBox);
    CrownAnimationController& crown = *into.crown;
    crown.StartPoint = &b.startPoint();
    crown.CrownParent = &b.parent("CrownParent");
    crown.CrownPoints = b.points("CrownPoints", figures::crown());
}

void buildShield(engine::Engine& engine, Builder& b, Celebrations& into) {
    into.shield = celebration<ShieldAnimationController>(engine, b, "Shield", figures::kShieldBox);
    ShieldAnimationController& shield = *into.shield;
    const figures::ShieldFigure figure = figures::shield();
    shield.StartPoint = &b.startPoint();
    // The swords lie under the shield.
    shield.SwordOneParent = &b.parent("SwordOneParent");
    shield.SwordTwoParent = &b.parent("SwordTwoParent");
    shield.ShieldParent = &b.parent("ShieldParent");
    shield.ShieldPoints = b.points("ShieldPoints", figure.shield);
    shield.SwordOnePoints = b.points("SwordOnePoints", figure.swordOne);
    shield.SwordTwoPoints = b.points("SwordTwoPoints", figure.swordTwo);
}

void buildSmiley(engine::Engine& engine, Builder& b, Celebrations& into) {
    into.smiley = celebration<SmileyAnimationController>(engine, b, "Smiley", figures::kSmileyBox);
    SmileyAnimationController& smiley = *into.smiley;
    const figures::SmileyFigure figure = figures::smiley();
    smiley.StartPoint = &b.startPoint();
    smiley.SmileParent = &b.parent("SmileParent");
    smiley.BoarderPoints = b.points("BoarderPoints", figure.border);
    smiley.EyesPoints = b.points("EyesPoints", figure.eyes);
    smiley.SmilePoints = b.points("SmilePoints", figure.mouth);
}

void buildStar(engine::Engine& engine, Builder& b, Celebrations& into) {
    into.star = celebration<StarAnimationController>(engine, b, "Star", figures::kStarBox);
    StarAnimationController& star = *into.star;
    const std::vector<Vec2> path = figures::starPath();
    PointSet places;
    for (Vec2 at : path) places.push_back({at});
    star.SplineTransform = b.points("SplineTransform", places);
    star.CardParent = &b.parent("CardParent");
    // The runners wait where the path begins (its second point).
    star.cardPrefab->setLocalPosition(path[1]);
    star.NumberOfCards = kStarCards;
    star.DelayAdjuster = static_cast<float>(StarAnimationController::kPass) / kStarCards;
    star.AnimationTime = kStarSeconds;
}

void buildSword(engine::Engine& engine, Builder& b, Celebrations& into) {
    into.sword = celebration<SwordAnimationController>(engine, b, "Sword", figures::kSwordBox);
    SwordAnimationController& sword = *into.sword;
    const figures::SwordsFigure figure = figures::swords();
    sword.StartPoint = &b.startPoint();
    // Both swords turn about their middles, where they cross.
    sword.SwordOneParent = &b.parent("SwordOneParent");
    sword.SwordTwoParent = &b.parent("SwordTwoParent");
    sword.SwordOnePoints = b.points("SwordOnePoints", figure.one);
    sword.SwordTwoPoints = b.points("SwordTwoPoints", figure.two);
}

SceneObject& makeCanvas(engine::Engine& engine) {
    SceneObject& canvas = engine.scene.create("CelebrationCanvas");
    engine::Canvas& part = canvas.addCanvas();
    part.setReferenceResolution({1920, 1080});
    part.setSortOrder(kSortOrder);
    part.setMatchWeight(0.5f);
    engine.scene.refreshCanvases();
    return canvas;
}

// Whatever the screen, each figure (shown or not, so a play starts fitted) is as large as
// its room allows between the bars, with the pile of cards it leaves under it, and its
// close button sits in the screen's top-right corner. Only changes are written, so an idle
// window stays idle.
// `hop` is how far the whole figure rises above its room (canvas units).
void fit(SceneObject& celebration, Vec2 screen, PlayAreaPlacement::BarEdges bars, float hop) {
    SceneObject* figure = nullptr;
    for (std::size_t k = 0; k < celebration.childCount() && !figure; ++k) {
        if (celebration.child(k).name == "Figure") figure = &celebration.child(k);
    }
    if (figure == nullptr) return;
    const Vec2 room = figure->size();
    const float pileHeight = figures::kCardSize.y;
    const float between = bars.top - bars.bottom - 2 * kBarMargin - kPileGap - hop;
    const float scale = std::max(
        0.01f, std::min(screen.x * kWidthShare / room.x, between / (room.y + pileHeight)));
    if (figure->localScale().x != scale) figure->setLocalScale({scale, scale});
    // The figure and its pile, stacked, in the middle of the felt between the bars.
    const float middle = (bars.top - hop + bars.bottom) / 2;
    const Vec2 centre{0, middle + (kPileGap + pileHeight * scale) / 2};
    if (figure->localPosition() != centre) figure->setLocalPosition(centre);
    const Vec2 pile{0, centre.y - room.y / 2 * scale - kPileGap - pileHeight / 2 * scale};
    const Vec2 corner{screen.x / 2 - kCloseInset, screen.y / 2 - kCloseInset};
    for (std::size_t k = 0; k < celebration.childCount(); ++k) {
        SceneObject& part = celebration.child(k);
        if (part.name == "StartPoint" && part.localPosition() != pile) {
            part.setLocalPosition(pile);
        } else if (part.button() && part.localPosition() != corner) {
            part.setLocalPosition(corner);  // the close button
        }
    }
}

// `hopper` rises `hop` world units above its room as it plays (the Smiley's hop).
void keepFitted(engine::Engine& engine, SceneObject& canvas, const topHudReferences& topBar,
                const downHudReference& bottomBar, const SceneObject& hopper, float hop) {
    SceneObject* fitted = &canvas;
    // The figures are fitted again only when the screen or the bars have changed: a frame
    // otherwise costs a comparison.
    engine.scheduler.addUpdate(fitted, [fitted, &topBar, &bottomBar, &hopper, hop,
                                        fittedTo = Vec2{-1, -1},
                                        barsAt = PlayAreaPlacement::BarEdges{}]() mutable {
        const PlayAreaPlacement::BarEdges bars =
            PlayAreaPlacement::barEdges(*fitted, &topBar, &bottomBar);
        if (fitted->size() == fittedTo && bars == barsAt) return;
        fittedTo = fitted->size();
        barsAt = bars;
        const float hopHere = fitted->worldToLocal({0, hop}).y - fitted->worldToLocal({0, 0}).y;
        for (std::size_t i = 0; i < fitted->childCount(); ++i) {
            SceneObject& celebration = fitted->child(i);
            fit(celebration, fittedTo, bars, &celebration == &hopper ? hopHere : 0);
        }
    });
}

}  // namespace

Celebrations buildCelebrations(engine::Engine& engine, const art::Catalog& catalog,
                               const topHudReferences& topBar, const downHudReference& bottomBar) {
    Celebrations made;
    made.canvas = &makeCanvas(engine);
    Builder b(engine, catalog, *made.canvas);
    buildCastle(engine, b, made);
    buildCrown(engine, b, made);
    buildShield(engine, b, made);
    buildSmiley(engine, b, made);
    buildStar(engine, b, made);
    buildSword(engine, b, made);
    keepFitted(engine, *made.canvas, topBar, bottomBar, made.smiley->object(),
               SmileyAnimationController::kHopHeight);

    made.manager = std::make_unique<EndAnimationManager>(engine);
    EndAnimationManager& manager = *made.manager;
    for (CelebrationBase* celebration : std::initializer_list<CelebrationBase*>{
             made.castle.get(), made.crown.get(), made.shield.get(), made.smiley.get(),
             made.star.get(), made.sword.get()}) {
        manager.EndAnimationObjs.push_back(&celebration->object());
        manager.EndAnimations.push_back(celebration);
    }
    return made;
}

void scheduleCelebrationTrial(engine::Engine& engine, Celebrations& celebrations,
                              gameManagerScript& controller) {
    const std::string wanted = engine.settings.text("celebration.play", "");
    if (wanted.empty()) return;
    // -1: a random pick, through the controller's own entry.
    int index = wanted == "random" ? -1 : -2;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (wanted == kNames[i] || wanted == std::to_string(i)) index = static_cast<int>(i);
    }
    if (index == -2) {
        engine.log.error("celebration.play names no celebration: " + wanted);
        return;
    }
    EndAnimationManager* manager = celebrations.manager.get();
    gameManagerScript* gm = &controller;
    engine.scheduler.invoke(celebrations.canvas, "PlayCelebration",
                            engine.settings.number("celebration.playAt", 3), [manager, gm, index] {
                                for (cardPrefabScript* card : gm->cards) {
                                    card->object().setActive(false);
                                }
                                if (index < 0) {
                                    gm->PlayAAnimation();
                                } else {
                                    manager->playAnimation(index);
                                }
                            });
}

}  // namespace scene
