#pragma once
// The local game services' record of posted scores: the best score per leaderboard, in
// "leaderboard.json" of the data folder, replaced whole on each change (atomically, through
// Storage). A damaged file is set aside and logged, and the board starts empty; a file that
// cannot be set aside is never written over. Scores that are not whole numbers of wins are
// dropped, logged, and the file as it was is kept (see DataFile).

#include <map>
#include <string>

#include "platform/DataFile.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace engine {

class LeaderboardFile {
  public:
    /// Larger files are damaged (a leaderboard file is a few dozen bytes).
    static constexpr std::uintmax_t kMaxBytes = 64 * 1024;

    /// Reads the file at once. `storage` and `log` must outlive it.
    LeaderboardFile(Storage& storage, Log& log, WallClock now = std::chrono::system_clock::now);

    /// The best score posted to `leaderboardId`, or nothing.
    std::optional<long long> best(const std::string& leaderboardId) const;
    /// Keeps `score` when it beats the best of `leaderboardId` and writes the file; false
    /// when nothing changed or the write failed (logged).
    bool post(const std::string& leaderboardId, long long score);

    const std::string& path() const { return file_.path(); }

  private:
    void load();

    Storage& storage_;
    Log& log_;
    DataFile file_;
    std::map<std::string, long long> best_;
};

}  // namespace engine
