/*
 * Reads and replaces a JSON file built around one list, leaving the meaning of the entries to the
 * caller. load() comes first: it recovers an interrupted write, sets a damaged file aside and
 * passes each entry to the callback. write() then replaces the file with the document it is given.
 */
#include "records/ListFile.h"

#include <utility>

#include "platform/JsonText.h"

ListFile::ListFile(engine::Storage& storage, engine::Log& log, const std::string& fileName,
                   std::string listKey, engine::WallClock now)
    : storage_(storage),
      log_(log),
      file_(storage, log, storage.dataFolder() + "/" + fileName, kMaxBytes,
            "nothing is written over it", std::move(now)),
      listKey_(std::move(listKey)) {}

nlohmann::json ListFile::load(const std::function<bool(const nlohmann::json&)>& readEntry) {
    // A write cut short leaves a temporary beside the file, never a half-written file.
    if (std::string done = storage_.recoverGroup({path()}); !done.empty()) log_.info(done);
    const std::optional<std::string> text = file_.read();
    if (!text) return nlohmann::json::object();
    engine::JsonRead document = engine::readJson(*text);
    // The order matters: contains() is asked before the subscript, which would otherwise add a
    // missing key to the object.
    if (!document.value.is_object() || !document.value.contains(listKey_) ||
        !document.value[listKey_].is_array()) {
        file_.setAside("it is " + (document ? "not a list of " + listKey_ : document.problem));
        return nlohmann::json::object();
    }
    bool dropped = false;
    for (const nlohmann::json& entry : document.value[listKey_])
        if (!readEntry(entry)) dropped = true;
    // Done once after the loop, from the text as read, because the next write() would leave the
    // refused entries out for good.
    if (dropped) file_.keepOriginal(*text);
    return std::move(document.value);
}

bool ListFile::write(const nlohmann::json& document) {
    // A damaged file that could not be set aside is the player's only copy of it.
    if (file_.stuck()) return false;
    // The replace handler puts a substitute character for invalid UTF-8, where the default would
    // throw.
    const engine::WriteResult written = storage_.write(
        path(), document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!written) {
        log_.error("Could not write " + file_.name() + ": " + written.reason);
        return false;
    }
    return true;
}
