#pragma once
// The application's persistent data folder. Paths are full paths inside it
// (dataFolder() + "/save.json"). Every write is atomic: a temporary file is
// written and flushed, then renamed over the target, so an interrupted write
// never leaves a damaged file.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace engine {

/// The time of day for stamping file names; tests pass a fixed one.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

class Storage {
  public:
    virtual ~Storage() = default;
    /// The folder, without a trailing slash.
    virtual std::string dataFolder() const = 0;
    /// True when a file is at `path`.
    virtual bool exists(const std::string& path) const = 0;
    /// The whole file, or nothing when it is missing or unreadable.
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    /// Replaces the whole file atomically; false when it could not be written.
    virtual bool write(const std::string& path, const std::string& bytes) = 0;
    /// Deletes the file; false when there was none or it could not be deleted.
    virtual bool remove(const std::string& path) = 0;
    /// Renames a file within the folder (used to set a damaged file aside).
    virtual bool rename(const std::string& from, const std::string& to) = 0;

    /// Moves a damaged file out of the way without destroying it: renames `path` to
    /// "<path>.damaged-YYYYMMDD-HHMMSS" (UTC time `when`, "-2", "-3"... appended
    /// if that name is taken). The new path, or nothing when the rename failed.
    std::optional<std::string> setAside(const std::string& path,
                                        std::chrono::system_clock::time_point when);
};

}  // namespace engine
