#pragma once
// One file of the data folder that the game reads whole once and later replaces whole: a
// save file, the preferences, the local leaderboard. Whatever the game cannot use as it
// is stays on disk: a damaged file is set aside as "<name>.damaged-<UTC time>", a file
// read only in part (members of the wrong type, dropped) keeps a copy of its bytes under
// that name before anything can replace it, and something that is not a file is left as
// it is. Each of these writes one line to the log, naming the file by its own name.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace engine {

class DataFile {
  public:
    /// `path` lies in `storage`'s folder; a file of more than `maxBytes` is damaged.
    /// `ifStuck` ends the log line of a damaged file that could not be set aside, saying
    /// what becomes of it ("the next save replaces it"). `now` stamps the copies' names.
    /// Keeps references to `storage` and `log`.
    DataFile(Storage& storage, Log& log, std::string path, std::uintmax_t maxBytes,
             std::string ifStuck, WallClock now);

    /// The file's bytes. Nothing when it is missing, when it is not a file (logged, left
    /// as it is), or when it is too large or cannot be read (set aside).
    std::optional<std::string> read();
    /// Sets the damaged file aside; `problem` says why ("it is not valid JSON (...)").
    /// False when it could not be moved (logged all the same).
    bool setAside(const std::string& problem);
    /// For a file read in part: keeps a copy of `bytes`, the file as it was read, beside
    /// it. When no copy can be written the file is set aside instead, and this is false.
    bool keepOriginal(const std::string& bytes);
    /// True once a damaged file could not be set aside and still stands at the path.
    bool stuck() const { return stuck_; }

    const std::string& path() const { return path_; }
    /// The file's own name ("save.json").
    std::string name() const { return fileNameOf(path_); }

  private:
    Storage& storage_;
    Log& log_;
    std::string path_;
    std::uintmax_t maxBytes_;
    std::string ifStuck_;
    WallClock now_;
    bool stuck_ = false;
};

}  // namespace engine
