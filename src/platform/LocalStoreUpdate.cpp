/*
 * Plays the part of an app store for update checks, with a manifest file as its source. A manager
 * made by createManager asks readInfo for the version on offer, which newer compares with the
 * running one, and the resulting AppUpdateInfo later goes back into startUpdateFlow. That shows
 * the update screen and turns the player's choice into an outcome. Answers to the caller pass
 * through delivery_, failures included.
 */
#include "platform/LocalStoreUpdate.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/JsonText.h"
#include "platform/SmallFile.h"

namespace engine {

namespace {

using nlohmann::json;

// Splits at the dots and reads the leading digits of each part, so "1.10.0" gives 1, 10, 0 and an
// empty part counts as 0.
std::vector<long> versionParts(const std::string& version) {
    std::vector<long> parts;
    std::stringstream in(version);
    std::string part;
    while (std::getline(in, part, '.')) {
        long value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') break;
            value = value * 10 + (c - '0');
            // Stops the number from overflowing: at most 1,000,000 is carried into another round,
            // so a part never exceeds 10,000,009, which fits even a 32-bit long.
            if (value > 1'000'000) break;
        }
        parts.push_back(value);
    }
    return parts;
}

// Accepts 1 to 32 characters, digits and dots only, so versionParts never has to cut a manifest's
// version short at a letter.
bool plainVersion(const std::string& version) {
    if (version.empty() || version.size() > 32) return false;
    for (char c : version)
        if ((c < '0' || c > '9') && c != '.') return false;
    return true;
}

}  // namespace

class LocalUpdateManager : public AppUpdateManager {
  public:
    explicit LocalUpdateManager(LocalStoreUpdate& store) : store_(store) {}

    void requestAppUpdateInfo(
        std::function<void(bool success, const AppUpdateInfo& info)> done) override {
        // The store is asked now, with the connection the device has now.
        std::optional<AppUpdateInfo> info;
        // Left empty when the device is offline or the manifest is unusable, and both reach the
        // caller as success = false. Having no update is different: readInfo then returns a filled
        // optional, and success is true.
        if (store_.device_.internetReachable()) info = store_.readInfo();
        store_.delivery_.after(LocalStoreUpdate::kAnswerSeconds, [info, done = std::move(done)] {
            if (done) done(info.has_value(), info.value_or(AppUpdateInfo{}));
        });
    }

    void startUpdateFlow(const AppUpdateInfo& info, AppUpdateType type,
                         std::function<void(AppUpdateOutcome)> done) override {
        auto answer = [this, done](AppUpdateOutcome outcome) {
            store_.delivery_.after(LocalStoreUpdate::kAnswerSeconds, [done, outcome] {
                if (done) done(outcome);
            });
        };
        const bool allowed =
            type == AppUpdateType::immediate ? info.immediateAllowed : info.flexibleAllowed;
        // Two different endings share this branch: an update that is not on offer, or not allowed
        // for this type, is failed, while an allowed one with no screen to show it is canceled.
        if (!info.updateAvailable || !allowed || !store_.presentUpdate) {
            answer(info.updateAvailable && allowed ? AppUpdateOutcome::canceled
                                                   : AppUpdateOutcome::failed);
            return;
        }
        LocalStoreUpdate& store = store_;
        store_.presentUpdate(info, [&store, answer](bool update) {
            if (update) {
                if (store.options_.storePageUrl.empty()) {
                    store.log_.info("update: no store page address is set");
                } else {
                    store.device_.openUrl(store.options_.storePageUrl);
                }
            }
            // The outcome follows the player's choice alone, whether or not a page was opened.
            answer(update ? AppUpdateOutcome::updated : AppUpdateOutcome::canceled);
        });
    }

  private:
    LocalStoreUpdate& store_;
};

LocalStoreUpdate::LocalStoreUpdate(Log& log, Device& device, ServiceDelivery& delivery,
                                   Options options)
    : log_(log), device_(device), delivery_(delivery), options_(std::move(options)) {}

std::unique_ptr<AppUpdateManager> LocalStoreUpdate::createManager() {
    return std::make_unique<LocalUpdateManager>(*this);
}

std::optional<AppUpdateInfo> LocalStoreUpdate::readInfo() const {
    AppUpdateInfo info;
    if (options_.manifestPath.empty()) return info;
    const FileRead file = readSmallFile(options_.manifestPath, kMaxManifestBytes);
    // Tested before the manifest is judged, because a missing file means no update, while any
    // other read failure must end as a failed request.
    if (file.status == FileRead::Status::missing) return info;
    const JsonRead read = file.ok() ? readJson(file.bytes) : JsonRead{};
    const nlohmann::json& manifest = read.value;
    // The order matters: contains guards each lookup, since [] on a const object needs the key to
    // exist, and the type tests come before get and value, which throw on a wrong type.
    const bool usable = manifest.is_object() && manifest.contains("version") &&
                        manifest["version"].is_string() &&
                        plainVersion(manifest["version"].get<std::string>()) &&
                        (!manifest.contains("immediate") || manifest["immediate"].is_boolean());
    if (!usable) {
        // The file's own failure comes first, since nothing was parsed in that case and read has
        // no problem to report.
        const std::string why = !file.ok() ? file.reason
                                : !read    ? "it is " + read.problem
                                           : "it is not a manifest";
        log_.error("The update manifest cannot be read (" + why + "); no update check this time");
        return std::nullopt;
    }
    info.availableVersion = manifest["version"].get<std::string>();
    info.updateAvailable = newer(info.availableVersion, options_.runningVersion);
    info.flexibleAllowed = info.updateAvailable;
    info.immediateAllowed = info.updateAvailable && manifest.value("immediate", false);
    return info;
}

bool LocalStoreUpdate::newer(const std::string& a, const std::string& b) {
    std::vector<long> x = versionParts(a), y = versionParts(b);
    const std::size_t n = std::max(x.size(), y.size());
    // Vectors compare part by part, and a longer one wins when the rest is equal. Without the
    // zeros "1.3.0" would count as newer than "1.3"; padded, both are 1, 3, 0 and neither is
    // newer.
    x.resize(n, 0);
    y.resize(n, 0);
    return x > y;
}

}  // namespace engine
