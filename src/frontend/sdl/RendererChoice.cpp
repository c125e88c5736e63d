/*
 * Decides whether drawing should use the software renderer. gather reads the environment and the
 * device nodes into plain facts, and preferSoftwareRenderer judges those alone, so the same facts
 * give the same answer.
 */
#include "frontend/sdl/RendererChoice.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace sdl {

namespace {

bool hasGpuDevice() {
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidia0", error)) return true;
    // A missing /dev/dri sets error and gives an empty loop instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}

}  // namespace

RendererFacts RendererFacts::gather(bool displayless) {
    RendererFacts facts;
    facts.displayless = displayless;
    const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // Unset, empty and "0" all count as not forced.
    facts.glForcedSoftware =
        software != nullptr && *software != '\0' && std::string(software) != "0";
    const char* gallium = std::getenv("GALLIUM_DRIVER");
    facts.galliumDriver = gallium != nullptr ? gallium : "";
    facts.gpuDevice = hasGpuDevice();
    return facts;
}

bool preferSoftwareRenderer(const RendererFacts& facts) {
    if (facts.displayless || facts.glForcedSoftware) return true;
    if (facts.galliumDriver == "llvmpipe" || facts.galliumDriver == "softpipe") return true;
    return !facts.gpuDevice;
}

}  // namespace sdl
