#pragma once
// A file of the data folder that holds one JSON object with one list of entries under a
// known key (the deal history, the Daily Deal days), read whole at start and replaced whole
// after each change, as safely as the saves: a write is atomic (see engine::Storage), a
// damaged file is set aside and logged and the list starts empty, entries that cannot be
// read are dropped with a copy of the file kept, and a file that could not be set aside is
// never written over.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/DataFile.h"
#include "platform/Log.h"
#include "platform/Storage.h"

class ListFile {
  public:
    /// Larger files are damaged (a thousand entries are well under half of it).
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    /// `fileName` ("history.json") lies in `storage`'s folder. Keeps references to both.
    ListFile(engine::Storage& storage, engine::Log& log, const std::string& fileName,
             std::string listKey, engine::WallClock now);

    /// Reads the file: the object it holds (an empty one when there is none or it was
    /// set aside). `readEntry` takes each entry of the list and says whether it could use
    /// it; when one could not, a copy of the file is kept (logged once).
    nlohmann::json load(const std::function<bool(const nlohmann::json&)>& readEntry);
    /// Replaces the file with `document`; false when it failed (logged) or the damaged file
    /// still stands at the path.
    bool write(const nlohmann::json& document);

    const std::string& path() const { return file_.path(); }

  private:
    engine::Storage& storage_;
    engine::Log& log_;
    engine::DataFile file_;
    std::string listKey_;
};
