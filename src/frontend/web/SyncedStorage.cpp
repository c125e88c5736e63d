/*
 * Forwards each change to the local files first and asks the page to sync afterwards, so that the
 * sync finds the change already made; a remove or rename that reports failure asks for none.
 */
#include "frontend/web/SyncedStorage.h"

#include "frontend/web/Js.h"

namespace web {

engine::WriteResult SyncedStorage::writeGroup(const std::vector<engine::FileWrite>& files) {
    engine::WriteResult result = files_.writeGroup(files);
    // Even a failed group may have replaced its first files.
    tp_sync_storage();
    return result;
}

std::string SyncedStorage::recoverGroup(const std::vector<std::string>& paths) {
    std::string done = files_.recoverGroup(paths);
    // An empty result means no sync is requested.
    if (!done.empty()) tp_sync_storage();
    return done;
}

bool SyncedStorage::remove(const std::string& path) {
    const bool removed = files_.remove(path);
    if (removed) tp_sync_storage();
    return removed;
}

bool SyncedStorage::rename(const std::string& from, const std::string& to) {
    const bool renamed = files_.rename(from, to);
    if (renamed) tp_sync_storage();
    return renamed;
}

}  // namespace web
