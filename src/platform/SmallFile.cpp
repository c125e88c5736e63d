#include "platform/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace engine {

namespace {

FileRead failed(FileRead::Status status, std::string reason) {
    return {status, {}, std::move(reason)};
}

FileRead systemFailure() {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return failed(
        FileRead::Status::unreadable,
        "it cannot be read (" + std::error_code(errno, std::generic_category()).message() + ")");
}

FileRead notFile(mode_t mode) {
    const char* kind = S_ISDIR(mode)                    ? "a folder"
                       : S_ISFIFO(mode)                 ? "a named pipe"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : "not a regular file";
    return failed(FileRead::Status::notFile, std::string("it is ") + kind);
}

std::string limitText(std::uintmax_t maxBytes) {
    return maxBytes % 1024 == 0 ? std::to_string(maxBytes / 1024) + " KiB"
                                : std::to_string(maxBytes) + " bytes";
}

FileRead tooLarge(std::uintmax_t size, std::uintmax_t maxBytes) {
    return failed(FileRead::Status::tooLarge, "it has " + std::to_string(size) +
                                                  " bytes, more than the " + limitText(maxBytes) +
                                                  " allowed");
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

FileRead readSmallFile(const std::string& path, std::uintmax_t maxBytes) {
    // Looked at before it is opened: opening some things already does something (a
    // device may wait for its hardware, a terminal could become the process's own).
    struct stat found {};
    if (::stat(path.c_str(), &found) != 0) return systemFailure();
    if (!S_ISREG(found.st_mode)) return notFile(found.st_mode);

    // Something else may take the file's place between the look and the open: without
    // waiting (a pipe opened this way returns at once) and never as a terminal of ours,
    // and then what the open descriptor itself is decides.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return systemFailure();
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0) return systemFailure();
    if (!S_ISREG(opened.st_mode)) return notFile(opened.st_mode);
    const auto size = static_cast<std::uintmax_t>(opened.st_size);
    // Refused before anything is read: a sparse file costs no disk but would cost memory.
    if (size > maxBytes) return tooLarge(size, maxBytes);

    // The size is only where to start: a file that grows while it is read is still read
    // no further than one byte past the limit.
    std::string bytes(static_cast<std::size_t>(size + 1), '\0');
    std::size_t done = 0;
    while (done <= maxBytes) {
        if (done == bytes.size())
            bytes.resize(
                static_cast<std::size_t>(std::min<std::uintmax_t>(2 * done, maxBytes + 1)));
        const ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return systemFailure();
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > maxBytes) {
        return failed(FileRead::Status::tooLarge,
                      "it grew past the " + limitText(maxBytes) + " allowed while it was read");
    }
    bytes.resize(done);
    return {FileRead::Status::ok, std::move(bytes), {}};
}

}  // namespace engine
