#pragma once
// The application's persistent data folder. Paths are full paths inside it
// (dataFolder() + "/save.json"). Every write is atomic: a temporary file is
// written and flushed, then renamed over the target, so an interrupted write
// never leaves a damaged file.

#include <optional>
#include <string>

namespace engine {

class Storage {
public:
    virtual ~Storage() = default;
    /// The folder, without a trailing slash.
    virtual std::string dataFolder() const = 0;
    virtual bool exists(const std::string& path) const = 0;
    /// The whole file, or nothing when it is missing or unreadable.
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    /// Replaces the whole file atomically; false when it could not be written.
    virtual bool write(const std::string& path, const std::string& bytes) = 0;
    virtual bool remove(const std::string& path) = 0;
    /// Renames a file within the folder (used to set a damaged file aside).
    virtual bool rename(const std::string& from, const std::string& to) = 0;
};

}  // namespace engine
