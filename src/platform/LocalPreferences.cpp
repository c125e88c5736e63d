/*
 * Keeps named integers and texts in a map that is filled from a JSON file at construction, and
 * answers lookups from memory. A set, or a delete that removes something, changes the map first
 * and then writes the whole of it out through storage_.
 */
#include "platform/LocalPreferences.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/JsonText.h"

namespace engine {

namespace {
using nlohmann::json;
}

LocalPreferences::LocalPreferences(Storage& storage, Log& log, WallClock now)
    : storage_(storage),
      log_(log),
      file_(storage, log, storage.dataFolder() + "/preferences.json", kMaxBytes,
            "the next change replaces it", std::move(now)) {
    load();
}

void LocalPreferences::load() {
    // A write cut short leaves a temporary file beside the store, which still holds the
    // last whole write.
    if (std::string done = storage_.recoverGroup({file_.path()}); !done.empty()) log_.info(done);
    const std::optional<std::string> text = file_.read();
    if (!text) return;
    const JsonRead document = readJson(*text);
    if (!document.value.is_object()) {
        file_.setAside("it is " + (document ? "not a JSON object" : document.problem));
        return;
    }
    bool dropped = false;
    for (const auto& [key, value] : document.value.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value >= std::numeric_limits<std::int32_t>::min() &&
                   value <= std::numeric_limits<std::int32_t>::max()) {
            // get<int> would narrow a larger number, hence the range test: 2147483647 is kept,
            // while 2147483648 goes to the branch below.
            values_[key] = value.get<int>();
        } else {
            log_.error("preferences.json: \"" + key +
                       "\" is neither a text nor an integer; ignored");
            dropped = true;
        }
    }
    // The next store writes only what is in values_, so the dropped members would then vanish from
    // the file. The text as it was read is handed over before that can happen.
    if (dropped) file_.keepOriginal(*text);
}

void LocalPreferences::store() {
    json document = json::object();
    for (const auto& [key, value] : values_)
        std::visit([&, &key = key](const auto& v) { document[key] = v; }, value);
    // With the replace handler, bytes that are not valid UTF-8 are written as U+FFFD; the default
    // handler would make dump throw.
    const WriteResult written =
        storage_.write(file_.path(), document.dump(-1, ' ', false, json::error_handler_t::replace));
    // The map is not rolled back. Each later change writes the whole map, so this value gets
    // another chance then.
    if (!written) {
        log_.error("Could not write preferences.json: " + written.reason +
                   "; the change holds until the game quits");
    }
}

bool LocalPreferences::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void LocalPreferences::setInt(const std::string& key, int value) {
    values_[key] = value;
    store();
}

void LocalPreferences::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    store();
}

std::optional<int> LocalPreferences::getInt(const std::string& key) const {
    auto it = values_.find(key);
    // A key that holds a text gives nothing here; std::get alone would throw on it.
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<std::string> LocalPreferences::getString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second))
        return std::nullopt;
    return std::get<std::string>(it->second);
}

void LocalPreferences::deleteKey(const std::string& key) {
    // erase returns 0 for an unknown key, and the file is then left alone.
    if (values_.erase(key) != 0) store();
}

}  // namespace engine
