#pragma once
// Command-line flags of the tripeaks program.

#include <string>
#include <variant>

#include "scene/AppConfig.h"

struct Options {
    scene::AppConfig config;
    bool headless = false;
    bool help = false;
    bool version = false;
};

/// The parsed flags, or a one-line error message for a bad command line.
std::variant<Options, std::string> parseOptions(int argc, const char* const* argv);

/// The text that --help prints.
std::string usageText();
