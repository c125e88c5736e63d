#pragma once
// The scripted runner: the whole game without a window, in simulated time,
// reading one command a line from `in` and printing answers to `out`.

#include <iosfwd>

#include "scene/AppConfig.h"

namespace headless {

/// Runs the start-up sequence, then every command of `in` until its end or `quit`;
/// returns the process exit code.
int run(const scene::AppConfig& config, std::istream& in, std::ostream& out);

}  // namespace headless
