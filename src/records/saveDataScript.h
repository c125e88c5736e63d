#pragma once
// The save-file store: turns the two records into their files and back.
// "/save.json" holds the game record as plain JSON, "/save1.json" the second
// record encrypted (see Rijndael). Paths are full paths built by the caller
// (data folder + "/save.json"). Every write goes through engine::Storage, which
// replaces a file atomically.
//
// A file that exists but cannot be read as its record is never overwritten
// silently: it is renamed to "<path>.damaged-<UTC time>" and logged, and the
// load reports no record, so the game carries on as on a first start while the
// player's old data stays on disk.

#include <chrono>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "records/GameValues.h"
#include "records/GameValuesImp.h"
#include "records/Rijndael.h"

class saveDataScript {
  public:
    /// Name of the setting that holds the key text, and its value when unset.
    static constexpr const char* keySetting = "JSON_ENCRYPTED_KEY";
    static constexpr const char* defaultKeyText = "Qw7!zR2p@Lm9#Vt4$Hx6%Nb8^Kc3&Jd5";

    /// Keeps references to `storage` and `log`; the key and IV texts are read from
    /// `settings` now. `now` stamps the names of damaged files set aside.
    saveDataScript(engine::Storage& storage, engine::Log& log, const engine::Settings& settings,
                   engine::WallClock now = std::chrono::system_clock::now);

    Rijndael crypto;
    std::string JSON_ENCRYPTED_KEY;

    /// Writes the second record encrypted to `savePath`; false (logged) when the
    /// encryption or the write failed, in which case the file is left as it was.
    bool SaveDataWithEnc(const GameValuesImp& savedValues, const std::string& savePath);
    /// Writes the game record as JSON text to `savePath`; false (logged) on failure.
    bool SaveData(const GameValues& savedValues, const std::string& savePath);
    /// The second record from `savePath`; nothing when the file is missing, or when
    /// it cannot be decrypted or read (then it is set aside and logged).
    std::optional<GameValuesImp> LoadDataWithEnc(const std::string& savePath);
    /// The game record from `savePath`; nothing when the file is missing, or when it
    /// is not a JSON object (then it is set aside and logged).
    std::optional<GameValues> LoadData(const std::string& savePath);
    /// Whether a file exists at `savePath`.
    bool CheckForFileExistance(const std::string& savePath) const;

  private:
    /// The file's bytes; nothing when it is missing, or when it cannot be read (then it
    /// is set aside and logged).
    std::optional<std::string> readExisting(const std::string& path);
    bool write(const std::string& path, const std::string& bytes);
    void setAside(const std::string& path, const std::string& problem);

    engine::Storage& storage_;
    engine::Log& log_;
    engine::WallClock now_;
};
