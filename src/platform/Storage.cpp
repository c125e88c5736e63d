#include "platform/Storage.h"

#include <ctime>

namespace engine {

std::optional<std::string> Storage::setAside(const std::string& path,
                                             std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = path + ".damaged-" + stamp;
    // A file damaged twice within one second keeps both copies.
    std::string target = base;
    for (int n = 2; exists(target); ++n) target = base + "-" + std::to_string(n);
    if (!rename(path, target)) return std::nullopt;
    return target;
}

}  // namespace engine
