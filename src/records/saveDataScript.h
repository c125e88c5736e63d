#pragma once
// The save-file store: turns the two records into their files and back.
// "/save.json" holds the game record as plain JSON, "/save1.json" the second
// record encrypted (see Rijndael). Paths are full paths built by the caller
// (data folder + "/save.json"). Every write goes through engine::Storage, which
// replaces a file atomically; the controller saves both files as one group.
//
// A file that exists but cannot be read as its record is never overwritten
// silently: it is renamed to "<path>.damaged-<UTC time>" and logged, and the
// load reports no record, so the game carries on as on a first start while the
// player's old data stays on disk. A file read with faults (members that kept
// their defaults) stays in place, and a copy of it is kept under that name before
// the next save can replace it. Something at a save path that is not a file is
// logged and left alone.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataFile.h"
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
    /// A save file larger than this is damaged (a real one is a few KB).
    static constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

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

    /// Writes both records as one save (see engine::Storage::writeGroup); false (logged)
    /// when a file could not be written. A failed encryption leaves "/save1.json" as it
    /// was and still writes the game record.
    bool saveBoth(const GameValues& record, const std::string& savePath,
                  const GameValuesImp& second, const std::string& savePathImp);
    /// Completes or undoes a save of both files that was cut short (logged); call
    /// before loading them.
    void recoverBoth(const std::string& savePath, const std::string& savePathImp);

  private:
    /// The second record's file as it would be written; nothing (logged) when it could
    /// not be encrypted.
    std::optional<engine::FileWrite> encryptedFile(const GameValuesImp& record,
                                                   const std::string& path);
    /// The save file at `path`, as the loads read it and deal with its damage.
    engine::DataFile fileAt(const std::string& path) const;
    bool write(const std::vector<engine::FileWrite>& files);

    engine::Storage& storage_;
    engine::Log& log_;
    engine::WallClock now_;
};
