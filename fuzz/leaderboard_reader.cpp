// Feeds arbitrary bytes to the local leaderboard as its leaderboard.json. Whatever the
// bytes, it must not crash, and it must lose nothing: when it could not take the file
// whole (it logged why), the bytes are still in the folder after its next post; when it
// took the file without a word, every board of it has its score, and a restart after
// that post gives back every best score.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "KeptOrWhole.h"
#include "platform/LeaderboardFile.h"

namespace {

constexpr const char* kPosted = "fuzz-posted";
// Beats or equals whatever the file holds for that board.
constexpr long long kTop = std::numeric_limits<long long>::max();

// Every board of the file's text with the best score the leaderboard holds for it; empty
// when the text is no leaderboard record or the leaderboard lacks one of its boards.
std::string bestsOf(const engine::LeaderboardFile& board, const nlohmann::json& document) {
    if (!document.is_object() || !document.contains("leaderboards") ||
        !document["leaderboards"].is_object())
        return {};
    std::string bests;
    for (const auto& [name, score] : document["leaderboards"].items()) {
        if (name == kPosted) continue;
        const auto best = board.best(name);
        if (!best || score != *best) return {};
        bests += name + "=" + std::to_string(*best) + ";";
    }
    return bests + ".";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzFolder folder;
    checkKeptOrWhole<engine::LeaderboardFile>(
        folder, "leaderboard.json", data, size, bestsOf,
        [](engine::LeaderboardFile& board) { board.post(kPosted, kTop); },
        [](const engine::LeaderboardFile& board) { return board.best(kPosted) == kTop; });
    return 0;
}
