#pragma once
// The application's persistent data folder. Paths are full paths inside it
// (dataFolder() + "/save.json"). Files are replaced whole, never rewritten in
// place: a write goes to a temporary file that is flushed and then renamed over
// the target, so an interrupted write never leaves a damaged file. Files that
// belong together (the two save files) are written as one group.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SmallFile.h"

namespace engine {

/// The time of day for stamping file names; tests pass a fixed one.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

/// One file of a write: where it goes and its whole new content.
struct FileWrite {
    std::string path;
    std::string bytes;
};

/// How a write went. On failure, the file it failed on and the system's reason
/// ("Is a directory", "No space left on device").
struct WriteResult {
    bool ok = true;
    std::string path;
    std::string reason;
    explicit operator bool() const { return ok; }
};

/// What is at a path: nothing, a file of `size` bytes, or something that is not a
/// file (a folder, a device).
struct PathInfo {
    enum class Kind { missing, file, other };
    Kind kind = Kind::missing;
    std::uintmax_t size = 0;
};

/// The last part of `path` ("save.json"): how log lines name a file of the data folder,
/// never by its whole path.
std::string fileNameOf(const std::string& path);

class Storage {
  public:
    virtual ~Storage() = default;
    /// The folder, without a trailing slash.
    virtual std::string dataFolder() const = 0;
    /// What is at `path` (following a link).
    virtual PathInfo info(const std::string& path) const = 0;
    /// The whole file when it is a regular file of at most `maxBytes` bytes, else why not
    /// (see readSmallFile: whatever is at the path, the read neither waits nor runs on).
    virtual FileRead read(const std::string& path, std::uintmax_t maxBytes) const = 0;
    /// Replaces the files as one save: every new content is on the disk before the
    /// first file is replaced, and the files are replaced in the order given. On a
    /// failure no further file is replaced; the result names the file and the reason.
    virtual WriteResult writeGroup(const std::vector<FileWrite>& files) = 0;
    /// Deals with what a group write of these paths (same order) left when the process
    /// died during it: completes a group whose replacing had begun, removes the
    /// temporary files of one that had not. Call before the first read of the group.
    /// One line saying what was done, for the log; empty when nothing was left over.
    virtual std::string recoverGroup(const std::vector<std::string>& paths) = 0;
    /// Deletes the file; false when there was none or it could not be deleted.
    virtual bool remove(const std::string& path) = 0;
    /// Renames a file within the folder (used to set a damaged file aside).
    virtual bool rename(const std::string& from, const std::string& to) = 0;

    /// True when a file is at `path`.
    bool exists(const std::string& path) const { return info(path).kind == PathInfo::Kind::file; }
    /// Replaces one file, as a group of one.
    WriteResult write(const std::string& path, const std::string& bytes) {
        return writeGroup({{path, bytes}});
    }
    /// A free name for keeping a damaged file beside `path`:
    /// "<path>.damaged-YYYYMMDD-HHMMSS" (UTC time `when`), with "-2", "-3"... appended
    /// when that name is taken.
    std::string asidePath(const std::string& path,
                          std::chrono::system_clock::time_point when) const;
    /// Moves a damaged file out of the way without destroying it: renames `path` to
    /// asidePath(path, when). The new path, or nothing when the rename failed.
    std::optional<std::string> setAside(const std::string& path,
                                        std::chrono::system_clock::time_point when);
};

}  // namespace engine
