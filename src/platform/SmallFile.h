#pragma once
// The one way the game reads a file whole: the saves, the preferences, the leaderboard,
// the settings file and the update manifest. Whatever stands at the path, the read
// neither waits (a named pipe with no writer), nor runs on (a link to /dev/zero), nor
// takes more memory than the caller's limit (a huge or sparse file): only a regular file
// is read, and never more than the limit.

#include <cstdint>
#include <string>

namespace engine {

/// What reading a file gave: its bytes, or why there are none.
struct FileRead {
    enum class Status { ok, missing, notFile, tooLarge, unreadable };
    Status status = Status::missing;
    std::string bytes;   ///< the whole file, when ok
    std::string reason;  ///< unless ok or missing, why in a few words: "it is a named pipe"
    bool ok() const { return status == Status::ok; }
};

/// The file at `path` (a link is followed) when it is a regular file of at most
/// `maxBytes` bytes.
FileRead readSmallFile(const std::string& path, std::uintmax_t maxBytes);

}  // namespace engine
