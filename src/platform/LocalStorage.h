#pragma once
// Storage in a folder of the local file system: the desktop stand-in for a
// phone's application data folder. Paths outside the folder, or with ".."
// in them, are refused, so no value read from a file can point a write elsewhere.

#include <string>

#include "platform/Storage.h"

namespace engine {

class LocalStorage : public Storage {
  public:
    /// Uses `folder` (created when missing); a trailing slash is dropped.
    explicit LocalStorage(std::string folder);

    /// $XDG_DATA_HOME/tripeaks when that variable holds an absolute path, else
    /// ~/.local/share/tripeaks (./tripeaks-data when HOME is unset too).
    static std::string defaultFolder();

    std::string dataFolder() const override { return folder_; }
    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    /// Writes "<path>.tmp", flushes it to the disk, then renames it over `path`;
    /// on any failure the temporary file is removed and `path` is left as it was.
    bool write(const std::string& path, const std::string& bytes) override;
    bool remove(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;

  private:
    bool inside(const std::string& path) const;

    std::string folder_;
};

}  // namespace engine
