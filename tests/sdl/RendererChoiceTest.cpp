// The window draws in software exactly where GL would only be a CPU rasteriser.

#include <gtest/gtest.h>

#include "frontend/sdl/RendererChoice.h"

namespace {

// The first row is the baseline, a display with a GPU and no driver named, and the other rows
// change one fact of it, so the message of a failing row names the fact that was misjudged. The
// last row shows that naming a driver is not enough to choose software.
TEST(RendererChoice, SoftwareWhereGlWouldDrawOnTheCpuAnyway) {
    struct Case {
        const char* what;
        sdl::RendererFacts facts;
        bool software;
    };
    const Case cases[] = {
        {"a GPU on a display", {false, false, "", true}, false},
        {"no display", {true, false, "", true}, true},
        {"no GPU device (Xvfb, a VM without one)", {false, false, "", false}, true},
        {"Mesa told to rasterise in software", {false, true, "", true}, true},
        {"llvmpipe asked for", {false, false, "llvmpipe", true}, true},
        {"softpipe asked for", {false, false, "softpipe", true}, true},
        {"a hardware gallium driver asked for", {false, false, "radeonsi", true}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sdl::preferSoftwareRenderer(c.facts), c.software) << c.what;
    }
}

}  // namespace
