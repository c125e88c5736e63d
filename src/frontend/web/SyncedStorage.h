#pragma once
// The data folder of the page: files in emscripten's file system (a folder mounted on
// IndexedDB, or a plain one in memory where the browser has no IndexedDB that opens), written
// atomically as everywhere, and after every change handed to the page, which copies the
// folder to IndexedDB and to localStorage, so a save survives a reload or the browser closing
// the tab.

#include <string>

#include "platform/LocalStorage.h"

namespace web {

class SyncedStorage : public engine::Storage {
  public:
    /// Keeps the files in `folder` (the mounted one, loaded from IndexedDB already).
    explicit SyncedStorage(std::string folder) : files_(std::move(folder)) {}

    std::string dataFolder() const override { return files_.dataFolder(); }
    engine::PathInfo info(const std::string& path) const override { return files_.info(path); }
    engine::FileRead read(const std::string& path, std::uintmax_t maxBytes) const override {
        return files_.read(path, maxBytes);
    }
    /// Writes as LocalStorage does, then starts copying the folder to IndexedDB.
    engine::WriteResult writeGroup(const std::vector<engine::FileWrite>& files) override;
    std::string recoverGroup(const std::vector<std::string>& paths) override;
    bool remove(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;

  private:
    engine::LocalStorage files_;
};

}  // namespace web
