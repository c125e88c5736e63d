/*
 * Keeps the highest score per leaderboard id in a map and mirrors the whole map to a JSON file.
 * The constructor loads that file once; after that, lookups use the map alone and an improved
 * score rewrites the file from it. A file that can't be used goes through damaged(), whose outcome
 * decides whether post() may write at all.
 */
#include "platform/LeaderboardFile.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
using nlohmann::json;
constexpr const char* kBoards = "leaderboards";
}  // namespace

LeaderboardFile::LeaderboardFile(Storage& storage, Log& log, WallClock now)
    : storage_(storage), log_(log), path_(storage.dataFolder() + "/leaderboard.json") {
    load(now);
}

void LeaderboardFile::load(const WallClock& now) {
    if (std::string done = storage_.recoverGroup({path_}); !done.empty()) log_.info(done);
    const PathInfo info = storage_.info(path_);
    if (info.kind == PathInfo::Kind::missing) return;
    if (info.kind != PathInfo::Kind::file || info.size > kMaxBytes) {
        damaged("it is not a small file", now);
        return;
    }
    // Parsing is told not to throw, so bad JSON gives a discarded value; a failed read is given
    // the same one, and the object test rejects both.
    const std::optional<std::string> text = storage_.read(path_);
    const json document =
        text ? json::parse(*text, nullptr, false) : json(json::value_t::discarded);
    if (!document.is_object() || !document.contains(kBoards) || !document[kBoards].is_object()) {
        damaged("it is not a leaderboard record", now);
        return;
    }
    for (const auto& [board, score] : document[kBoards].items()) {
        // An unsigned number too large for long long converts to a negative one and is dropped
        // too.
        if (score.is_number_integer() && score.get<long long>() >= 0) {
            best_[board] = score.get<long long>();
        } else {
            log_.error("leaderboard.json: a score that is not a whole number of wins; ignored");
        }
    }
}

void LeaderboardFile::damaged(const std::string& why, const WallClock& now) {
    const std::optional<std::string> moved = storage_.setAside(path_, now());
    // Nothing sets this back to true, so after a failed move post() refuses every score and leaves
    // the file as it is.
    writable_ = moved.has_value();
    log_.error("leaderboard.json is damaged (" + why + "); " +
               (moved ? "set aside as " + moved->substr(moved->find_last_of('/') + 1) +
                            ", the local leaderboard starts empty"
                      : std::string("it could not be set aside, so scores are not kept")));
}

std::optional<long long> LeaderboardFile::best(const std::string& leaderboardId) const {
    const auto it = best_.find(leaderboardId);
    if (it == best_.end()) return std::nullopt;
    return it->second;
}

bool LeaderboardFile::post(const std::string& leaderboardId, long long score) {
    if (!writable_ || score < 0) return false;
    const std::optional<long long> old = best(leaderboardId);
    // An equal score is no improvement: with 12 stored, 12 returns here without a write and 13
    // goes on.
    if (old && *old >= score) return false;
    best_[leaderboardId] = score;
    json boards = json::object();
    for (const auto& [board, value] : best_) boards[board] = value;
    const WriteResult written = storage_.write(
        path_, json{{kBoards, boards}}.dump(-1, ' ', false, json::error_handler_t::replace));
    if (!written) {
        log_.error("Could not write leaderboard.json: " + written.reason);
        return false;
    }
    return true;
}

}  // namespace engine
