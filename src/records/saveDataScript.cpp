#include "records/saveDataScript.h"

#include <utility>

#include "records/RecordJson.h"

saveDataScript::saveDataScript(engine::Storage& storage, engine::Log& log,
                               const engine::Settings& settings, engine::WallClock now)
    : crypto(log, settings),
      JSON_ENCRYPTED_KEY(settings.text(keySetting, defaultKeyText)),
      storage_(storage),
      log_(log),
      now_(std::move(now)) {}

std::optional<engine::FileWrite> saveDataScript::encryptedFile(const GameValuesImp& record,
                                                               const std::string& path) {
    auto bytes = crypto.Encrypt(RecordJson::write(record), JSON_ENCRYPTED_KEY);
    if (bytes.empty()) return std::nullopt;  // Encrypt has logged why; keep the old file.
    return engine::FileWrite{path, std::string(bytes.begin(), bytes.end())};
}

bool saveDataScript::SaveDataWithEnc(const GameValuesImp& savedValues,
                                     const std::string& savePath) {
    std::optional<engine::FileWrite> file = encryptedFile(savedValues, savePath);
    return file && write({*file});
}

bool saveDataScript::SaveData(const GameValues& savedValues, const std::string& savePath) {
    return write({{savePath, RecordJson::write(savedValues)}});
}

bool saveDataScript::saveBoth(const GameValues& record, const std::string& savePath,
                              const GameValuesImp& second, const std::string& savePathImp) {
    // The game record is replaced first. A save cut short between the two renames then
    // leaves the new game record (its deal ended) beside the old win count, which costs
    // the last Tripeaks win at worst; the other order would leave the new win count
    // beside an old record that still resumes the deal, and that win would count twice.
    std::vector<engine::FileWrite> files{{savePath, RecordJson::write(record)}};
    // Without its ciphertext save1.json stays as it was.
    if (std::optional<engine::FileWrite> file = encryptedFile(second, savePathImp))
        files.push_back(std::move(*file));
    return write(files);
}

void saveDataScript::recoverBoth(const std::string& savePath, const std::string& savePathImp) {
    const std::string done = storage_.recoverGroup({savePath, savePathImp});
    if (!done.empty()) log_.info(done);
}

std::optional<GameValuesImp> saveDataScript::LoadDataWithEnc(const std::string& savePath) {
    engine::DataFile file = fileAt(savePath);
    auto bytes = file.read();
    if (!bytes) return std::nullopt;
    auto text = crypto.Decrypt(Rijndael::Bytes(bytes->begin(), bytes->end()), JSON_ENCRYPTED_KEY);
    if (text.empty()) {
        file.setAside("it could not be decrypted");
        return std::nullopt;
    }
    auto read = RecordJson::readGameValuesImp(text, log_, file.name());
    if (!read.record) {
        file.setAside("its decrypted text is " + read.problem);
        return std::nullopt;
    }
    if (read.faults > 0 && !file.keepOriginal(*bytes)) return std::nullopt;
    return std::move(read.record);
}

std::optional<GameValues> saveDataScript::LoadData(const std::string& savePath) {
    engine::DataFile file = fileAt(savePath);
    auto text = file.read();
    if (!text) return std::nullopt;
    auto read = RecordJson::readGameValues(*text, log_, file.name());
    if (!read.record) {
        file.setAside("it is " + read.problem);
        return std::nullopt;
    }
    if (read.faults > 0 && !file.keepOriginal(*text)) return std::nullopt;
    return std::move(read.record);
}

bool saveDataScript::CheckForFileExistance(const std::string& savePath) const {
    return storage_.exists(savePath);
}

engine::DataFile saveDataScript::fileAt(const std::string& path) const {
    return engine::DataFile(storage_, log_, path, kMaxFileBytes, "the next save replaces it", now_);
}

bool saveDataScript::write(const std::vector<engine::FileWrite>& files) {
    const engine::WriteResult written = storage_.writeGroup(files);
    if (!written) {
        log_.error("Could not write " + engine::fileNameOf(written.path) + ": " + written.reason +
                   "; the previous file is kept");
    }
    return written.ok;
}
