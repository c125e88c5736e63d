/*
 * Builds the table's scene objects: slots and flight-path points for each layout, then the card
 * template, the card parent and the table-cleared banner. All but the banner hang from the card
 * adjuster, so moving or scaling that one object carries them together, while the banner hangs
 * straight from the canvas. The adjuster has to exist before the helpers run, since they read it
 * from the same PlayArea they fill. The result holds plain pointers to objects created in the
 * engine's scene.
 */
#include "scene/PlayAreaBuilder.h"

#include <cmath>
#include <numbers>
#include <string>

#include "art/Catalog.h"
#include "art/UiPictures.h"
#include "platform/Engine.h"
#include "rules/FlightPaths.h"
#include "scene/UiKit.h"

namespace scene {

using layouts::kCardHeight;
using layouts::kCardWidth;
using layouts::kSlotCount;
using layouts::LayoutData;

namespace {

constexpr engine::Vec2 kCardSize{kCardWidth, kCardHeight};
constexpr engine::Vec2 kBannerSize{760, 150};
constexpr float kBannerGlowSize = 900;
constexpr float kBannerSwell = 0.06f;  // the plate grows by this fraction at each swell
constexpr float kGlowTurnPerSecond = 20;

// Indexed by layout number, so the order of the names must follow the numbering. If kLayoutCount
// grows without a name added here, the new entry is a null pointer, which the callers cannot turn
// into an object name.
const char* slotParentName(int layout) {
    static constexpr std::array<const char*, layouts::kLayoutCount> names{
        "TripeaksPosition", "FlowerPositions",   "PyramidPosition",
        "AirplanePosition", "TwinPeaksPosition", "GridPosition"};
    return names[layout];
}

void buildSlots(engine::Scene& scene, PlayArea& area, const LayoutData& layout) {
    engine::SceneObject& parent = scene.create(slotParentName(layout.number), area.cardAdjuster);
    for (int p = 0; p < kSlotCount; ++p) {
        engine::SceneObject& slot = scene.create(std::to_string(p), &parent);
        slot.setLocalPosition(layout.geometry.slots[p]);
        slot.setSize(kCardSize);
        // Appended in slot order, so slots[n][p] is slot p of layout n. This holds only if the
        // function runs once per layout on a fresh PlayArea.
        area.slots[layout.number].push_back(&slot);
    }
}

void buildPaths(engine::Scene& scene, PlayArea& area, const LayoutData& layout) {
    const std::vector<std::vector<engine::Vec2>> paths = layouts::flightPaths(layout, {}, false);
    // The suffix keeps this parent's name apart from the slots' parent, which hangs from the same
    // adjuster.
    engine::SceneObject& parent =
        scene.create(std::string(slotParentName(layout.number)) + "Paths", area.cardAdjuster);
    parent.setActive(false);  // points only: nothing to draw or press
    for (std::size_t k = 0; k < paths.size(); ++k) {
        // The tree itself stores the paths: one child per path, its points below it in flight
        // order. The third point of layout 5's first path is GridPositionPaths, then 0, then p2.
        engine::SceneObject& path = scene.create(std::to_string(k), &parent);
        for (std::size_t i = 0; i < paths[k].size(); ++i) {
            scene.create("p" + std::to_string(i), &path).setLocalPosition(paths[k][i]);
        }
    }
    area.cardMoverParent[layout.number] = &parent;
}

// The card template: face down, its button off until the game enables it, hidden
// itself (only its copies are cards).
engine::SceneObject& buildCardPrefab(engine::Engine& engine, const art::Catalog& catalog,
                                     engine::SceneObject& parent) {
    engine::SceneObject& prefab = engine.scene.create("cardPrefab", &parent);
    prefab.setLocalPosition(layouts::tripeaksLayout().geometry.deckPoint);
    prefab.setSize(kCardSize);
    // A catalog without backs gives the template no picture; calling front() on an empty list
    // would be undefined.
    prefab.addImage().setPicture(catalog.cardBacks().empty() ? nullptr
                                                             : catalog.cardBacks().front());
    prefab.addButton().setEnabled(false);
    prefab.setActive(false);
    return prefab;
}

// The banner: a slowly turning glow behind a ribbon plate that swells gently while
// it is shown.
engine::SceneObject& buildTableCleared(engine::Engine& engine, engine::SceneObject& canvas) {
    engine::Scene& scene = engine.scene;
    engine::SceneObject& root = scene.create("WinAnimationClear", &canvas);
    // Created before the plate so that it lies behind it; 900 wide and 900 * 0.6 = 540 high.
    engine::SceneObject& glow = ui::picture(engine, "Glow", root, art::UiPictures::softGlow(512),
                                            {0, 0}, {kBannerGlowSize, kBannerGlowSize * 0.6f});
    glow.image()->raycastTarget = false;
    engine::SceneObject& plate = ui::picture(
        engine, "Plate", root, art::UiPictures::bannerPlate(kBannerSize.x, kBannerSize.y), {0, 0},
        kBannerSize);
    plate.image()->raycastTarget = false;
    ui::label(engine, "Text", plate, "Table cleared!", {0, 6}, 72, ui::kGold, true);

    engine::AnimationClip swell;
    swell.name = "TableCleared";
    swell.length = kTableClearedPulseSeconds;
    swell.loop = true;
    // Both captures refer to scene objects, not to locals of this function, so they stay valid
    // after it returns for as long as those objects exist.
    swell.apply = [&plate, &glow](engine::SceneObject&, double t) {
        const double phase = t / kTableClearedPulseSeconds;
        // The scale is 1 at phase 0, 1.06 at a quarter, 0.94 at three quarters and 1 again at the
        // end, so the plate loops without a jump.
        const float s =
            1 + kBannerSwell * static_cast<float>(std::sin(2 * std::numbers::pi * phase));
        plate.setLocalScale({s, s});
        glow.setLocalRotation(static_cast<float>(t) * kGlowTurnPerSecond);
    };
    engine::Animator& animator = root.addAnimator();
    animator.addClip(std::move(swell));
    // Finds the clip by name, so the string must equal swell.name and the clip must be added
    // first. The local swell has been moved from by now.
    animator.play("TableCleared");
    root.setActive(false);
    return root;
}

}  // namespace

PlayArea buildPlayArea(engine::Engine& engine, const art::Catalog& catalog,
                       engine::SceneObject& playAreaCanvas) {
    engine::Scene& scene = engine.scene;
    PlayArea area;
    area.anchor = &scene.create("PlayAreaAnchor", &playAreaCanvas);
    area.cardAdjuster = &scene.create("CardAdjusterTransform", area.anchor);
    // The helpers file their results under layout->number, so the order of this list does not
    // matter.
    for (const LayoutData* layout : layouts::allLayouts()) {
        buildSlots(scene, area, *layout);
        buildPaths(scene, area, *layout);
    }
    area.cardPrefab = &buildCardPrefab(engine, catalog, *area.cardAdjuster);
    area.cardParent = &scene.create("CardParent", area.cardAdjuster);
    area.winAnimationClear = &buildTableCleared(engine, playAreaCanvas);
    return area;
}

}  // namespace scene
