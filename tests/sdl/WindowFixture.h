#pragma once
// A real window (SDL's offscreen driver unless the environment picks another), with an engine
// on real local services in a temporary folder and a silent audio output.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "frontend/sdl/SceneRenderer.h"
#include "frontend/sdl/SilentAudioOutput.h"
#include "frontend/sdl/Window.h"
#include "frontend/sdl/WindowDevice.h"
#include "platform/Engine.h"
#include "platform/LocalPreferences.h"
#include "platform/LocalStorage.h"
#include "support/TempFolder.h"

namespace sdltest {

/// Chooses the drivers that need no display and no sound card, unless already chosen.
inline bool useHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend void PrintTo(const Rgb& c, std::ostream* os) {
        *os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

/// The colour of pixel (x, y) (rows from the top) of a frame read back as 0xAARRGGBB.
inline Rgb pixelAt(const std::vector<std::uint32_t>& frame, int width, int x, int y) {
    const std::uint32_t p = frame.at(static_cast<std::size_t>(y) * width + x);
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>(p & 0xff)};
}

inline bool near(Rgb a, Rgb b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

/// Draws `scene` once and reads the frame back (before presenting it).
inline std::vector<std::uint32_t> drawAndRead(sdl::Window& window, sdl::SceneRenderer& renderer,
                                              const engine::Scene& scene) {
    renderer.draw(scene);
    auto pixels = window.readPixels();
    SDL_RenderPresent(window.renderer());
    return pixels;
}

class WindowTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 640, kHeight = 360;

    bool drivers_ = useHeadlessDrivers();
    TempFolder folder;
    sdl::Window window{"tripeaks test", {kWidth, kHeight}};
    sdl::SilentAudioOutput audio;
    sdl::WindowDevice device{window};
    engine::Log servicesLog;
    engine::LocalStorage storage{folder.path};
    engine::LocalPreferences preferences{storage, servicesLog};
    engine::Settings settings;
    engine::Engine engine{audio, storage, preferences, settings, device};
};

}  // namespace sdltest
