// For the whole test program: SDL's display-less drivers, and SDL's video and GL library
// kept loaded from the first test to the end. The offscreen driver loads the system's EGL
// and GL libraries and unloads them when the last window or video closes; allocations those
// libraries still hold then have no owner left, and the leak checker of the sanitizer build
// would blame them on the test. Kept loaded, they stay reachable.

#include <gtest/gtest.h>

#include <SDL.h>

#include "WindowFixture.h"

namespace {

class HeadlessDrivers : public ::testing::Environment {
  public:
    void SetUp() override {
        sdltest::useHeadlessDrivers();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Without a GL library (a software-only system) the renderers fall back to software.
        SDL_GL_LoadLibrary(nullptr);
    }
};

[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new HeadlessDrivers);

}  // namespace

// Fontconfig (under Cairo's text) keeps its caches in a way the leak checker reports.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
