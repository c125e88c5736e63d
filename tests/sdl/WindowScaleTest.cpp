// A window on a display that SDL does not scale for (X11, the offscreen driver) takes the
// desktop's scale itself: as many times more pixels, the same layout, a drag threshold in
// points as the player sees them.

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "frontend/sdl/Window.h"

namespace {

TEST(WindowScale, TheSettingWinsThenAWholeDesktopScaleThenOne) {
    struct Case {
        const char* setting;
        const char* desktop;
        float scale;
    };
    const Case cases[] = {
        {nullptr, nullptr, 1}, {"2", nullptr, 2},  {"1.5", "2", 1.5f},  {nullptr, "2", 2},
        {nullptr, "1.5", 1},   {"9", "3", 3},      {"two", nullptr, 1}, {"", "0", 1},
        {"0.5", nullptr, 1},   {nullptr, "2x", 1},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(sdl::Window::contentScaleFrom(c.setting, c.desktop), c.scale)
            << (c.setting ? c.setting : "-") << " / " << (c.desktop ? c.desktop : "-");
    }
}

TEST(WindowScale, AScaledWindowHasThatManyTimesThePixels) {
    sdltest::useHeadlessDrivers();
    sdl::Window window("scaled", {320, 180}, 2);
    EXPECT_EQ(window.pixelSize(), (sdl::PixelSize{640, 360}));
    EXPECT_FLOAT_EQ(window.pixelDensity(), 1) << "mouse units are still pixels";
    EXPECT_FLOAT_EQ(window.uiScale(), 2);
}

}  // namespace
