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
    auto bytes = readExisting(savePath);
    if (!bytes) return std::nullopt;
    auto text = crypto.Decrypt(Rijndael::Bytes(bytes->begin(), bytes->end()), JSON_ENCRYPTED_KEY);
    if (text.empty()) {
        setAside(savePath, "it could not be decrypted");
        return std::nullopt;
    }
    auto read = RecordJson::readGameValuesImp(text, log_, fileName(savePath));
    if (!read.record) {
        setAside(savePath, "its decrypted text is " + read.problem);
        return std::nullopt;
    }
    if (read.faults > 0 && !keepOriginal(savePath, *bytes)) return std::nullopt;
    return std::move(read.record);
}

std::optional<GameValues> saveDataScript::LoadData(const std::string& savePath) {
    auto text = readExisting(savePath);
    if (!text) return std::nullopt;
    auto read = RecordJson::readGameValues(*text, log_, fileName(savePath));
    if (!read.record) {
        setAside(savePath, "it is " + read.problem);
        return std::nullopt;
    }
    if (read.faults > 0 && !keepOriginal(savePath, *text)) return std::nullopt;
    return std::move(read.record);
}

bool saveDataScript::CheckForFileExistance(const std::string& savePath) const {
    return storage_.exists(savePath);
}

std::optional<std::string> saveDataScript::readExisting(const std::string& path) {
    const engine::PathInfo found = storage_.info(path);
    if (found.kind == engine::PathInfo::Kind::missing) return std::nullopt;
    if (found.kind == engine::PathInfo::Kind::other) {
        log_.error(fileName(path) + " is not a file; starting without it, and it is left as it is");
        return std::nullopt;
    }
    // Checked before reading: a huge file would cost its size in memory many times over.
    if (found.size > kMaxFileBytes) {
        setAside(path, "it has " + std::to_string(found.size) + " bytes, more than the " +
                           std::to_string(kMaxFileBytes / 1024) + " KiB a save file may have");
        return std::nullopt;
    }
    auto bytes = storage_.read(path);
    if (!bytes) setAside(path, "it could not be read");
    return bytes;
}

// The next save writes defaults over the members that could not be read: the file as it
// was is kept first, so that nothing the player had is lost without a copy.
bool saveDataScript::keepOriginal(const std::string& path, const std::string& bytes) {
    const std::string copy = storage_.asidePath(path, now_());
    if (const engine::WriteResult written = storage_.write(copy, bytes); !written) {
        setAside(path, "some members could not be read, and no copy could be kept (" +
                           written.reason + ")");
        return false;
    }
    log_.error(fileName(path) + ": some members could not be read and keep their defaults; " +
               "the file as it was is kept as " + fileName(copy));
    return true;
}

bool saveDataScript::write(const std::vector<engine::FileWrite>& files) {
    const engine::WriteResult written = storage_.writeGroup(files);
    if (!written) {
        log_.error("Could not write " + fileName(written.path) + ": " + written.reason +
                   "; the previous file is kept");
    }
    return written.ok;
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
