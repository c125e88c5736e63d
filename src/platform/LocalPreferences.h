#pragma once
// The preference store kept as a small JSON object in the data folder
// ("/preferences.json"), e.g. {"Game_Installed":"True","update3.0":1}. Every
// change rewrites the file at once (atomically, through Storage), so a flag set
// just before a crash is still there at the next start.

#include <map>
#include <string>
#include <variant>

#include "platform/DataFile.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Storage.h"

namespace engine {

class LocalPreferences : public Preferences {
  public:
    /// Larger files are damaged (a preference file is a few dozen bytes).
    static constexpr std::uintmax_t kMaxBytes = 64 * 1024;

    /// Reads the file now. A damaged file is set aside and logged, and the store starts
    /// empty; members of other types are dropped, logged, and the file as it was is kept
    /// (see DataFile). Keeps references to `storage` and `log`.
    LocalPreferences(Storage& storage, Log& log, WallClock now = std::chrono::system_clock::now);

    bool hasKey(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    void setString(const std::string& key, const std::string& value) override;
    /// The value when the key holds an integer, else nothing.
    std::optional<int> getInt(const std::string& key) const override;
    /// The value when the key holds a text, else nothing.
    std::optional<std::string> getString(const std::string& key) const override;
    void deleteKey(const std::string& key) override;

  private:
    void load();
    void store();

    Storage& storage_;
    Log& log_;
    DataFile file_;
    std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace engine
