// The splash screen's felt covers the whole screen, undistorted, for every window shape
// from a 9:21 phone held upright to one held sideways.

#include <gtest/gtest.h>

#include "screens/ScreensRig.h"

namespace {

TEST(Splash, TheFeltCoversEveryScreenShapeAtItsOwnProportions) {
    ScreensRig rig;
    engine::SceneObject& felt = rig.find("SplashBackground");
    const engine::PicturePtr& picture = felt.image()->picture();
    ASSERT_TRUE(picture);
    EXPECT_NEAR(felt.size().x / felt.size().y, picture->width / picture->height, 1e-3);

    struct Shape {
        int width, height;
    };
    for (const Shape s :
         {Shape{1280, 720}, Shape{1920, 1080}, Shape{2520, 1080}, Shape{1080, 2520},
          Shape{720, 1280}, Shape{1024, 768}, Shape{768, 1024}, Shape{3440, 1440}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        rig.engine.scene.setScreenSize(s.width, s.height);
        const engine::Affine2 m = felt.worldMatrix();
        const engine::Vec2 half = felt.size() * 0.5f;
        const engine::Vec2 low = rig.engine.scene.worldToScreen(m.apply({-half.x, -half.y}));
        const engine::Vec2 high = rig.engine.scene.worldToScreen(m.apply({half.x, half.y}));
        EXPECT_LE(std::min(low.x, high.x), 0);
        EXPECT_LE(std::min(low.y, high.y), 0);
        EXPECT_GE(std::max(low.x, high.x), s.width);
        EXPECT_GE(std::max(low.y, high.y), s.height);
        // Not far beyond what the narrowest shapes need: about four screens.
        EXPECT_LE(std::abs(high.x - low.x) * std::abs(high.y - low.y),
                  6.5f * static_cast<float>(s.width) * static_cast<float>(s.height));
    }
}

}  // namespace
