/*
 * Holds the best score of each leaderboard in memory and mirrors it to a JSON file. The
 * constructor loads the file once; after that best answers from memory, and post rewrites the
 * whole file from the map.
 */
#include "platform/LeaderboardFile.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/JsonText.h"

namespace engine {

namespace {
using nlohmann::json;
constexpr const char* kBoards = "leaderboards";
}  // namespace

LeaderboardFile::LeaderboardFile(Storage& storage, Log& log, WallClock now)
    : storage_(storage),
      log_(log),
      file_(storage, log, storage.dataFolder() + "/leaderboard.json", kMaxBytes,
            "no score is written over it", std::move(now)) {
    load();
}

void LeaderboardFile::load() {
    // Recovery comes before the read, so that the read sees its result.
    if (std::string done = storage_.recoverGroup({path()}); !done.empty()) log_.info(done);
    const std::optional<std::string> text = file_.read();
    if (!text) return;
    const JsonRead document = readJson(*text);
    // The order matters: a damaged text gives a value that is no object, and indexing a const
    // object by a missing key is not allowed.
    if (!document.value.is_object() || !document.value.contains(kBoards) ||
        !document.value[kBoards].is_object()) {
        file_.setAside("it is " + (document ? "not a leaderboard record" : document.problem));
        return;
    }
    bool dropped = false;
    for (const auto& [board, score] : document.value[kBoards].items()) {
        // 12 is kept, while 12.0, "12" and -1 are dropped.
        if (score.is_number_integer() && score.get<long long>() >= 0) {
            best_[board] = score.get<long long>();
        } else {
            log_.error("leaderboard.json: a score that is not a whole number of wins; ignored");
            dropped = true;
        }
    }
    // The next post writes only the scores that were kept, so the dropped ones would otherwise be
    // lost.
    if (dropped) file_.keepOriginal(*text);
}

std::optional<long long> LeaderboardFile::best(const std::string& leaderboardId) const {
    const auto it = best_.find(leaderboardId);
    if (it == best_.end()) return std::nullopt;
    return it->second;
}

bool LeaderboardFile::post(const std::string& leaderboardId, long long score) {
    // A damaged board that could not be set aside is the player's only copy of it.
    if (file_.stuck() || score < 0) return false;
    const std::optional<long long> old = best(leaderboardId);
    // With a best of 5, another 5 changes nothing and 6 is stored. A first score of 0 is stored
    // too.
    if (old && *old >= score) return false;
    best_[leaderboardId] = score;
    json boards = json::object();
    for (const auto& [board, value] : best_) boards[board] = value;
    // By default dump throws on text that is not valid UTF-8; here a bad byte in an id is replaced
    // instead.
    const WriteResult written = storage_.write(
        path(), json{{kBoards, boards}}.dump(-1, ' ', false, json::error_handler_t::replace));
    if (!written) {
        log_.error("Could not write leaderboard.json: " + written.reason);
        return false;
    }
    return true;
}

}  // namespace engine
