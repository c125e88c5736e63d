#pragma once
// The scripted runner: the whole game without a window, in simulated time,
// reading one command a line from `in` and printing answers to `out`.

#include <iosfwd>

#include "scene/AppConfig.h"
#include "scene/GameApp.h"

namespace headless {

/// Runs the start-up sequence, then every command of `in` until its end or `quit`;
/// returns the process exit code. `frontEnd` may bring a way to the game services' server.
int run(const scene::AppConfig& config, std::istream& in, std::ostream& out,
        scene::FrontEndServices frontEnd = {});

}  // namespace headless
