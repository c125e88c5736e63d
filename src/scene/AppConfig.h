#pragma once
// What the command line decides about one run of the game.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scene {

struct AppConfig {
    std::string dataDir;                ///< empty: the platform's default data folder
    std::optional<std::uint32_t> seed;  ///< empty: seeded from the system's entropy
    std::vector<std::pair<std::string, std::string>> settings;  ///< --setting NAME=VALUE, in order
    int width = 1280;  ///< window size in pixels (--size WxH)
    int height = 720;
    std::string logFile;  ///< empty: debug log to standard error
};

}  // namespace scene
