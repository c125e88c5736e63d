/*
 * Moves a damaged file out of the way by renaming it to a free name stamped with the UTC time, and
 * extracts file names from paths.
 */
#include "platform/Storage.h"

#include <ctime>

namespace engine {

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // "a/b.json" gives "b.json"; a path ending in a slash gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Storage::asidePath(const std::string& path,
                               std::chrono::system_clock::time_point when) const {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = path + ".damaged-" + stamp;
    // A file damaged twice within one second keeps both copies.
    std::string target = base;
    // Anything at the name, even a folder, counts as taken; the first clash gets "-2", the next
    // "-3".
    for (int n = 2; info(target).kind != PathInfo::Kind::missing; ++n)
        target = base + "-" + std::to_string(n);
    return target;
}

std::optional<std::string> Storage::setAside(const std::string& path,
                                             std::chrono::system_clock::time_point when) {
    const std::string target = asidePath(path, when);
    if (!rename(path, target)) return std::nullopt;
    return target;
}

}  // namespace engine
