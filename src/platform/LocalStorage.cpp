#include "platform/LocalStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

namespace {

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// After the rename the new directory entry itself must reach the disk, or a
// power cut could bring back the old file (or none).
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

LocalStorage::LocalStorage(std::string folder) : folder_(std::move(folder)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
    std::error_code ignored;  // a folder that cannot be made shows up as failed writes
    fs::create_directories(folder_, ignored);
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

bool LocalStorage::exists(const std::string& path) const {
    std::error_code error;
    return inside(path) && fs::is_regular_file(path, error);
}

std::optional<std::string> LocalStorage::read(const std::string& path) const {
    if (!exists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

bool LocalStorage::write(const std::string& path, const std::string& bytes) {
    if (!inside(path)) return false;
    const std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(temporary.c_str());
        return false;
    }
    syncFolder(fs::path(path).parent_path().string());
    return true;
}

bool LocalStorage::remove(const std::string& path) {
    return exists(path) && std::remove(path.c_str()) == 0;
}

bool LocalStorage::rename(const std::string& from, const std::string& to) {
    return exists(from) && inside(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace engine
