#pragma once
// Command-line flags of the tripeaks program.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "scene/AppConfig.h"

/// `--solve LAYOUT DEAL`: print whether that deal can be won, and how.
struct SolveRequest {
    int layout = 0;
    std::uint32_t deal = 0;
};

struct Options {
    scene::AppConfig config;
    std::optional<SolveRequest> solve;
    bool headless = false;
    bool help = false;
    bool version = false;
};

/// The parsed flags, or a one-line error message for a bad command line.
std::variant<Options, std::string> parseOptions(int argc, const char* const* argv);

/// The text that --help prints.
std::string usageText();
