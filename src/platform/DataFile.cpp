#include "platform/DataFile.h"

#include <utility>

namespace engine {

DataFile::DataFile(Storage& storage, Log& log, std::string path, std::uintmax_t maxBytes,
                   std::string ifStuck, WallClock now)
    : storage_(storage),
      log_(log),
      path_(std::move(path)),
      maxBytes_(maxBytes),
      ifStuck_(std::move(ifStuck)),
      now_(std::move(now)) {}

std::optional<std::string> DataFile::read() {
    FileRead file = storage_.read(path_, maxBytes_);
    switch (file.status) {
        case FileRead::Status::ok:
            return std::move(file.bytes);
        case FileRead::Status::missing:
            return std::nullopt;
        case FileRead::Status::notFile:
            // Nothing of the player's is in it, and it may be someone's on purpose.
            log_.error(name() + " is not a file (" + file.reason +
                       "); starting without it, and it is left as it is");
            return std::nullopt;
        case FileRead::Status::tooLarge:
        case FileRead::Status::unreadable:
            break;
    }
    setAside(file.reason);
    return std::nullopt;
}

bool DataFile::setAside(const std::string& problem) {
    const std::optional<std::string> moved = storage_.setAside(path_, now_());
    stuck_ = !moved;
    log_.error(name() + " is damaged: " + problem + "; " +
               (moved ? "set aside as " + fileNameOf(*moved) + ", starting without it"
                      : "it could not be set aside, and " + ifStuck_));
    return moved.has_value();
}

// What the owner could not read is replaced by its defaults at the next write: the file as
// it was is kept first, so that nothing the player had is lost without a copy.
bool DataFile::keepOriginal(const std::string& bytes) {
    const std::string copy = storage_.asidePath(path_, now_());
    if (const WriteResult written = storage_.write(copy, bytes); !written) {
        setAside("some members could not be read, and no copy could be kept (" + written.reason +
                 ")");
        return false;
    }
    log_.error(name() + ": some members could not be read; the file as it was is kept as " +
               fileNameOf(copy));
    return true;
}

}  // namespace engine
