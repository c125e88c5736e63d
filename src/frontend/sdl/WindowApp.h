#pragma once
// The game in a real window: SDL2 video, input and audio.

#include "scene/AppConfig.h"

namespace sdl {

/// Opens the window and runs the game until it quits; returns the process exit code.
int run(const scene::AppConfig& config);

}  // namespace sdl
