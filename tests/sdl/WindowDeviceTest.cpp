// The window as the game's device: screen size, portrait and landscape shapes, addresses.

#include "WindowFixture.h"
#include "frontend/sdl/OrientedSize.h"

namespace {

using sdl::orientedSize;
using sdl::PixelSize;
using sdl::WindowDevice;

TEST(OrientedSize, KeepsTheLongSideWithinTheDisplayAndKeepsAShapeAlreadyRight) {
    struct Case {
        bool portrait;
        PixelSize current, usable, expected;
    };
    // Worked rows: 1280 x 720 turned to portrait is 720 x 1280, and fitting the height to 972
    // gives 720 * 972 / 1280 = 546.75, rounded to 547. The square becomes 16:9 within the width of
    // 900, and 900 * 9 / 16 = 506.25 gives 506. A shape that is already right is not shrunk: 600 x
    // 1000 stays although 1000 exceeds 972.
    const Case cases[] = {
        {true, {1280, 720}, {0, 0}, {720, 1280}},         // display unknown
        {true, {1280, 720}, {1728, 972}, {547, 972}},     // the height limits
        {false, {720, 1280}, {1728, 972}, {1280, 720}},   // back to landscape
        {false, {1080, 1920}, {1728, 972}, {1728, 972}},  // the width limits
        {false, {1000, 1000}, {900, 2000}, {900, 506}},   // square counts as neither
        {true, {600, 1000}, {1728, 972}, {600, 1000}},    // already portrait: kept
        {false, {1400, 600}, {1728, 972}, {1400, 600}},   // already landscape: kept
    };
    for (const Case& c : cases) {
        const PixelSize got = orientedSize(c.portrait, c.current, c.usable);
        EXPECT_EQ(got, c.expected) << c.current.width << "x" << c.current.height << " -> "
                                   << got.width << "x" << got.height;
    }
}

TEST(WindowDeviceAddress, OnlyPlainWebAddressesAreOpened) {
    for (const char* yes :
         {"https://example.com/app?id=1", "http://localhost:8000/", "HTTPS://EXAMPLE.COM"}) {
        EXPECT_TRUE(WindowDevice::isWebAddress(yes)) << yes;
    }
    // An address is refused for another scheme, a missing host, a space or line break inside it,
    // or text in front of the scheme.
    for (const char* no : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com",
                           "https://", "https:///path", "https://exa mple.com", "http://a\nb",
                           "--help", "xhttps://example.com"}) {
        EXPECT_FALSE(WindowDevice::isWebAddress(no)) << no;
    }
}

class WindowDeviceTest : public sdltest::WindowTest {};

TEST_F(WindowDeviceTest, TheScreenIsTheDrawableAreaAndOrientationReshapesTheWindow) {
    // The device reports pixels while the window was created in points, so the two differ by the
    // density on a high-density display.
    EXPECT_EQ(device.screenWidth(), kWidth * window.pixelDensity());
    EXPECT_EQ(device.screenHeight(), kHeight * window.pixelDensity());
    device.requestOrientation(true);
    // Just the shape is compared, because the exact size depends on the room the display offers.
    EXPECT_GT(window.pointSize().height, window.pointSize().width);
    device.requestOrientation(false);
    EXPECT_GT(window.pointSize().width, window.pointSize().height);
}

TEST_F(WindowDeviceTest, ARefusedAddressIsLoggedWithoutItsText) {
    device.setLog(engine.log);
    // take() empties the log, so lines written earlier do not count towards the single one
    // expected below.
    engine.log.take();
    device.openUrl("file:///home/player/secret");
    const auto lines = engine.log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::Log::Level::Error);
    EXPECT_EQ(lines[0].text.find("secret"), std::string::npos);
}

TEST_F(WindowDeviceTest, QuitIsRememberedForTheLoop) {
    EXPECT_FALSE(device.quitRequested());
    // quit() merely sets a flag and returns; ending is left to the loop that reads it.
    device.quit();
    EXPECT_TRUE(device.quitRequested());
}

}  // namespace
