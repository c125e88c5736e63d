/*
 * Holds the queued results in memory and mirrors them to a JSON file. The constructor loads the
 * file once; after that each change edits the list first and then rewrites the whole file through
 * store(), so the list stays the source of what is written.
 */
#include "platform/ResultQueue.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/JsonText.h"

namespace engine {

namespace {
using nlohmann::json;
constexpr const char* kResults = "results";
}  // namespace

ResultQueue::ResultQueue(Storage& storage, Log& log, WallClock now)
    : storage_(storage),
      log_(log),
      file_(storage, log, storage.dataFolder() + "/results.json", kMaxBytes,
            "no result is written over it", std::move(now)) {
    load();
}

void ResultQueue::load() {
    // Recovery comes before the read, so that the read sees the file as recovery left it.
    if (std::string done = storage_.recoverGroup({file_.path()}); !done.empty()) log_.info(done);
    const std::optional<std::string> text = file_.read();
    if (!text) return;
    const JsonRead document = readJson(*text);
    if (!document.value.is_object() || !document.value.contains(kResults) ||
        !document.value[kResults].is_array()) {
        // Reached both for text that does not parse and for valid JSON of another shape; only the
        // logged reason differs.
        file_.setAside("it is " + (document ? "not a queue of results" : document.problem));
        return;
    }
    bool dropped = false;
    for (const json& entry : document.value[kResults]) {
        if (entry.is_object() && entry.contains("key") && entry["key"].is_string() &&
            entry.contains("body") && entry["body"].is_string()) {
            entries_.push_back({entry["key"].get<std::string>(), entry["body"].get<std::string>()});
        } else {
            dropped = true;
        }
    }
    if (dropped) {
        log_.error("results.json: a queued result that is not a key and a body; dropped");
        // Keeps the text as read, because the next store() writes only the entries that passed the
        // check.
        file_.keepOriginal(*text);
    }
}

bool ResultQueue::store() {
    // A damaged queue that could not be set aside may still hold the player's results.
    if (file_.stuck()) return false;
    json results = json::array();
    for (const Entry& entry : entries_)
        results.push_back({{"key", entry.key}, {"body", entry.body}});
    const WriteResult written = storage_.write(
        file_.path(),
        json{{kResults, results}}.dump(-1, ' ', false, json::error_handler_t::replace));
    if (!written) log_.error("Could not write results.json: " + written.reason);
    return written.ok;
}

bool ResultQueue::add(Entry entry) {
    // With 1000 queued, the first is erased before the push, so the count stays at 1000.
    if (entries_.size() >= kMostEntries) {
        log_.error("results.json: " + std::to_string(kMostEntries) +
                   " results are waiting for the services; the oldest is dropped");
        entries_.erase(entries_.begin());
    }
    entries_.push_back(std::move(entry));
    return store();
}

void ResultQueue::removeFirst() {
    // An empty queue returns before the file is touched.
    if (entries_.empty()) return;
    entries_.erase(entries_.begin());
    store();
}

}  // namespace engine
