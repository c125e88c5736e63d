#pragma once
// Whether the window should draw with SDL's software renderer rather than a GL one. Where
// GL could only be a software rasteriser (no display, no GPU device, or Mesa told to use
// llvmpipe or softpipe), the software renderer draws the same frames at once and into
// the window's own memory, while GL would load its whole stack and shader compiler for
// nothing; where there is a GPU, the accelerated renderer stays.

#include <string>

namespace sdl {

struct RendererFacts {
    /// The video driver draws into memory only (offscreen, dummy).
    bool displayless = false;
    /// LIBGL_ALWAYS_SOFTWARE asks Mesa for its software rasteriser.
    bool glForcedSoftware = false;
    /// GALLIUM_DRIVER, as set (empty when not).
    std::string galliumDriver;
    /// A GPU device node exists (/dev/dri/renderD*, /dev/nvidia0).
    bool gpuDevice = false;

    /// The facts of this process and machine, found without loading any GL library.
    static RendererFacts gather(bool displayless);
};

/// True when a GL renderer would draw on the CPU anyway.
bool preferSoftwareRenderer(const RendererFacts& facts);

}  // namespace sdl
