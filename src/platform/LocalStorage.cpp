#include "platform/LocalStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

std::string lastError() {
    return std::error_code(errno, std::generic_category()).message();
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// After a rename the new directory entry itself must reach the disk, or a power cut
// could bring back the old file (or none), or keep a later rename and lose this one.
void syncFolderOf(const std::string& path) {
    int fd = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

LocalStorage::LocalStorage(std::string folder, Log* log)
    : folder_(std::move(folder)), log_(log), random_(std::random_device{}()) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
    makeFolder();
}

bool LocalStorage::makeFolder() {
    std::error_code ignored;  // a folder that cannot be made shows up as failed writes
    return fs::create_directories(folder_, ignored);
}

std::string LocalStorage::defaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/tripeaks";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/tripeaks";
    return "./tripeaks-data";
}

bool LocalStorage::inside(const std::string& path) const {
    if (path.size() <= folder_.size() + 1 || path.compare(0, folder_.size(), folder_) != 0 ||
        path[folder_.size()] != '/')
        return false;
    for (const auto& part : fs::path(path.substr(folder_.size() + 1)))
        if (part == ".." || part == ".") return false;
    return true;
}

bool LocalStorage::allowed(Step step, const std::string& path) {
    if (!stopped_ && gate_ && !gate_(step, path)) stopped_ = true;
    if (stopped_) errno = ECANCELED;
    return !stopped_;
}

PathInfo LocalStorage::info(const std::string& path) const {
    if (!inside(path)) return {};
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::not_found || type == fs::file_type::none) return {};
    if (type != fs::file_type::regular) return {PathInfo::Kind::other, 0};
    const std::uintmax_t size = fs::file_size(path, error);
    return {PathInfo::Kind::file, error ? 0 : size};
}

FileRead LocalStorage::read(const std::string& path, std::uintmax_t maxBytes) const {
    if (!inside(path)) return {};
    return readSmallFile(path, maxBytes);
}

bool LocalStorage::writeTemporary(const FileWrite& file, std::vector<std::string>& temporaries) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    std::string name;
    int fd = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = file.path + std::string(kTemporaryMark);
        for (std::size_t i = 0; i < kTemporaryLetters; ++i) name += kLetters[letter(random_)];
        if (!allowed(Step::create, name)) return false;
        // O_EXCL: whatever already has this name, a link included, is never opened.
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) break;
    }
    if (fd < 0) return false;
    temporaries.push_back(name);
    const std::string& temporary = temporaries.back();
    const bool ok = allowed(Step::write, temporary) && writeAll(fd, file.bytes) &&
                    allowed(Step::flush, temporary) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 && ok) return false;
    errno = error;
    return ok;
}

bool LocalStorage::replace(const std::string& temporary, const std::string& path) {
    if (!allowed(Step::rename, path) || std::rename(temporary.c_str(), path.c_str()) != 0)
        return false;
    syncFolderOf(path);
    return true;
}

void LocalStorage::removeFile(const std::string& path) {
    if (allowed(Step::remove, path)) ::unlink(path.c_str());
}

WriteResult LocalStorage::writeGroup(const std::vector<FileWrite>& files) {
    for (const FileWrite& file : files) {
        if (!inside(file.path)) return {false, file.path, "it is not in the data folder"};
    }
    // Removed while the game runs (by the player, a clean-up tool), the folder would
    // otherwise take no save until the next start.
    if (makeFolder() && log_) log_->info("The data folder had gone; it is made again");
    // Every content is complete on the disk before the first file is replaced, so that
    // a process dying among the renames leaves temporaries that recoverGroup can finish.
    std::vector<std::string> temporaries;
    WriteResult result;
    for (const FileWrite& file : files) {
        if (!writeTemporary(file, temporaries)) {
            result = {false, file.path, lastError()};
            break;
        }
    }
    std::size_t replaced = 0;
    while (result.ok && replaced < temporaries.size()) {
        if (replace(temporaries[replaced], files[replaced].path)) {
            ++replaced;
        } else {
            result = {false, files[replaced].path, lastError()};
        }
    }
    // The last first: while the first temporary is there, recoverGroup can tell that the
    // replacing had not begun.
    for (std::size_t i = temporaries.size(); i > replaced; --i) removeFile(temporaries[i - 1]);
    return result;
}

std::vector<std::string> LocalStorage::temporariesOf(const std::string& path) const {
    const std::string prefix = fileNameOf(path) + std::string(kTemporaryMark);
    std::vector<std::string> found;
    std::error_code error, unreadable;
    for (fs::directory_iterator it(fs::path(path).parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Only plain files are ours: a link with such a name is never renamed into place.
        if (name.size() == prefix.size() + kTemporaryLetters && name.rfind(prefix, 0) == 0 &&
            it->symlink_status(unreadable).type() == fs::file_type::regular)
            found.push_back(it->path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string LocalStorage::recoverGroup(const std::vector<std::string>& paths) {
    std::vector<std::vector<std::string>> left;
    for (const std::string& path : paths)
        left.push_back(inside(path) ? temporariesOf(path) : std::vector<std::string>{});
    if (std::all_of(left.begin(), left.end(), [](const auto& t) { return t.empty(); })) return {};

    std::string done;
    auto note = [&done](const std::string& text) { done += (done.empty() ? "" : ", ") + text; };
    if (left.front().empty()) {
        // The first file's temporary is gone, so it was renamed: the replacing had begun,
        // and the temporaries left are complete (all were flushed before the first rename).
        for (std::size_t i = 1; i < paths.size(); ++i) {
            if (left[i].empty()) continue;
            if (left[i].size() == 1 && replace(left[i][0], paths[i])) {
                note("replaced " + fileNameOf(paths[i]));
                continue;
            }
            const std::string why = left[i].size() == 1 ? lastError() : "several temporaries";
            for (const std::string& temporary : left[i]) removeFile(temporary);
            note("could not replace " + fileNameOf(paths[i]) + " (" + why + ")");
        }
        return "Finished an interrupted save: " + done;
    }
    // The replacing had not begun: the old files stand, the temporaries may be partial.
    for (std::size_t i = paths.size(); i-- > 0;) {
        for (const std::string& temporary : left[i]) {
            removeFile(temporary);
            note(fileNameOf(temporary));
        }
    }
    return "Removed the temporary files of an interrupted save: " + done;
}

bool LocalStorage::remove(const std::string& path) {
    return exists(path) && allowed(Step::remove, path) && std::remove(path.c_str()) == 0;
}

bool LocalStorage::rename(const std::string& from, const std::string& to) {
    return exists(from) && inside(to) && allowed(Step::rename, to) &&
           std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace engine
