#include "records/saveDataScript.h"

#include <utility>

#include "records/RecordJson.h"

namespace {

// The file's own name for log lines ("save.json"), never the whole path.
std::string fileName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

saveDataScript::saveDataScript(engine::Storage& storage, engine::Log& log,
                               const engine::Settings& settings, engine::WallClock now)
    : crypto(log, settings),
      JSON_ENCRYPTED_KEY(settings.text(keySetting, defaultKeyText)),
      storage_(storage),
      log_(log),
      now_(std::move(now)) {}

bool saveDataScript::SaveDataWithEnc(const GameValuesImp& savedValues,
                                     const std::string& savePath) {
    auto bytes = crypto.Encrypt(RecordJson::write(savedValues), JSON_ENCRYPTED_KEY);
    if (bytes.empty()) return false;  // Encrypt has logged why; keep the old file.
    return write(savePath, std::string(bytes.begin(), bytes.end()));
}

bool saveDataScript::SaveData(const GameValues& savedValues, const std::string& savePath) {
    return write(savePath, RecordJson::write(savedValues));
}

std::optional<GameValuesImp> saveDataScript::LoadDataWithEnc(const std::string& savePath) {
    auto bytes = readExisting(savePath);
    if (!bytes) return std::nullopt;
    auto text = crypto.Decrypt(Rijndael::Bytes(bytes->begin(), bytes->end()), JSON_ENCRYPTED_KEY);
    if (text.empty()) {
        setAside(savePath, "it could not be decrypted");
        return std::nullopt;
    }
    auto read = RecordJson::readGameValuesImp(text, log_, fileName(savePath));
    if (!read.record) setAside(savePath, "its decrypted text is " + read.problem);
    return std::move(read.record);
}

std::optional<GameValues> saveDataScript::LoadData(const std::string& savePath) {
    auto text = readExisting(savePath);
    if (!text) return std::nullopt;
    auto read = RecordJson::readGameValues(*text, log_, fileName(savePath));
    if (!read.record) setAside(savePath, "it is " + read.problem);
    return std::move(read.record);
}

bool saveDataScript::CheckForFileExistance(const std::string& savePath) const {
    return storage_.exists(savePath);
}

std::optional<std::string> saveDataScript::readExisting(const std::string& path) {
    if (!storage_.exists(path)) return std::nullopt;
    auto bytes = storage_.read(path);
    if (!bytes) setAside(path, "it could not be read");
    return bytes;
}

bool saveDataScript::write(const std::string& path, const std::string& bytes) {
    if (storage_.write(path, bytes)) return true;
    log_.error("Could not write " + fileName(path) + "; the previous file is kept");
    return false;
}

void saveDataScript::setAside(const std::string& path, const std::string& problem) {
    const std::string name = fileName(path);
    if (auto moved = storage_.setAside(path, now_())) {
        log_.error(name + " is damaged: " + problem + "; set aside as " + fileName(*moved) +
                   ", starting with new values");
    } else {
        log_.error(name + " is damaged: " + problem +
                   "; it could not be set aside and the next save replaces it");
    }
}
