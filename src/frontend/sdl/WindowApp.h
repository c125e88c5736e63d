#pragma once
// The game in a real window: SDL2 video, input and audio.

#include "scene/AppConfig.h"

namespace sdl {

/// What the window says on standard error when it finds no sound device, and all it says
/// there unless asked for its debug log (--log -).
inline constexpr const char* kNoAudioLine = "no audio device; playing silently";

/// The developer setting that forces the window's content scale ("2": a 2x display), given
/// with --setting; otherwise the desktop's GDK_SCALE is used where SDL does not scale itself.
inline constexpr const char* kPixelDensitySetting = "window.pixelDensity";

/// Opens the window and runs the game until it quits; returns the process exit code.
int run(const scene::AppConfig& config);

}  // namespace sdl
