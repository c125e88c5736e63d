/*
 * Builds the keyboard focus overlay: a canvas with its input off, holding a hidden ring picture.
 * The ring, the bar, the focus targets and a function that draws rings go to the KeyboardFocus
 * component, which the caller owns.
 */
#include "scene/KeyboardFocusBuilder.h"

#include "art/UiPictures.h"
#include "platform/Engine.h"
#include "scene/UiKit.h"
#include "screens/FocusTargets.h"
#include "screens/KeyboardFocus.h"

namespace scene {

namespace {
// Above the splash, so the ring shows over whatever it rests on.
constexpr int kFocusSortOrder = 50;
}  // namespace

std::unique_ptr<KeyboardFocus> buildKeyboardFocus(engine::Engine& engine, FocusTargets targets,
                                                  downHudReference& bar) {
    engine::SceneObject& canvas = engine.scene.create("KeyFocusCanvas");
    engine::Canvas& part = canvas.addCanvas();
    part.setReferenceResolution({1920, 1080});
    part.setSortOrder(kFocusSortOrder);
    part.setMatchWeight(0.5f);
    part.inputEnabled = false;
    constexpr float margin = KeyboardFocus::kRingMargin;
    // The ring surrounds its target by the margin on both sides, so a 100 by 100 target gets a
    // picture 100 + 2 * margin each way. The lambda captures nothing, so it stays valid after this
    // function returns.
    auto ringPicture = [](engine::Vec2 target) {
        return art::UiPictures::focusRing(target.x + 2 * margin, target.y + 2 * margin);
    };
    engine::SceneObject& ring =
        ui::picture(engine, "KeyFocusRing", canvas, ringPicture({100, 100}), {0, 0}, {100, 100});
    ring.image()->raycastTarget = false;
    ring.setActive(false);
    return std::make_unique<KeyboardFocus>(engine, std::move(targets), bar, ring, ringPicture);
}

}  // namespace scene
