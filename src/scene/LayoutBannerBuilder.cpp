#include "scene/LayoutBannerBuilder.h"

#include <string>

#include "art/LayoutPictures.h"
#include "platform/Ease.h"
#include "platform/Engine.h"
#include "rules/LayoutCatalog.h"
#include "scene/UiKit.h"

namespace scene {

namespace {

constexpr const char* kClip = "LayoutName";
constexpr double kComeIn = 0.3;
constexpr double kFadeOut = 0.45;

// The name pops in from a smaller size, stays, then fades while drifting up a little.
void pose(engine::SceneObject& banner, double t) {
    float scale = 1, alpha = 1, lift = 0;
    if (t < kComeIn) {
        const float k = static_cast<float>(t / kComeIn);
        // EaseOutBack overshoots before settling, so the name grows from 0.6 to slightly beyond
        // full size and then back to 1.
        scale = 0.6f + 0.4f * engine::applyEase(engine::Ease::EaseOutBack, k);
        alpha = k;
    } else if (t > kLayoutNameSeconds - kFadeOut) {
        // The fade starts at 2.2 - 0.45 = 1.75 s. At 1.975 s k is 0.5: half transparent and lifted
        // 20 units.
        const float k = static_cast<float>((t - (kLayoutNameSeconds - kFadeOut)) / kFadeOut);
        alpha = 1 - k;
        lift = 40 * k;
    }
    // Every name is posed, hidden ones too, so the clip need not know which is showing.
    for (std::size_t i = 0; i < banner.childCount(); ++i) {
        engine::SceneObject& name = banner.child(i);
        name.setLocalScale({scale, scale});
        name.setLocalPosition({0, lift});
        if (name.image()) name.image()->setAlpha(alpha);
    }
}

}  // namespace

std::unique_ptr<LayoutNameManager> buildLayoutBanner(engine::Engine& engine,
                                                     engine::SceneObject& playAreaCanvas) {
    // The anchor is placed in the felt below the layout (PlayAreaPlacement); the banner's
    // own offset is the orientation's.
    engine::SceneObject& anchor = engine.scene.create("LayoutNameAnchor", &playAreaCanvas);
    engine::SceneObject& root = engine.scene.create("LayoutNameBanner", &anchor);
    auto banner = std::make_unique<LayoutNameManager>(root);
    engine::Animator& animator = root.addAnimator();
    animator.addClip({kClip, kLayoutNameSeconds, false, pose});
    for (const layouts::LayoutData* data : layouts::allLayouts()) {
        const std::string name(data->name);
        // Each name operation fires its layout's name; all of them play the one clip.
        animator.addTrigger(name, kClip);
        engine::SceneObject& picture =
            ui::picture(engine, name + "Name", root, art::LayoutPictures::namePlate(name), {0, 0},
                        {art::LayoutPictures::kNameWidth, art::LayoutPictures::kNameHeight});
        picture.image()->raycastTarget = false;
        picture.setActive(false);
        banner->Layouts[data->number] = &picture;
    }
    LayoutNameManager* events = banner.get();
    animator.onClipEnd(kClip, [events] { events->DisableTheAnimator(); });
    animator.enabled = false;
    return banner;
}

}  // namespace scene
