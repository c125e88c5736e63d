#pragma once
// The local stand-in for the store's in-app update service. The store's knowledge is a
// small manifest file named in the settings:
//   {"version": "1.3.0", "immediate": true}
// A newer version than the running one is an available update; "immediate" false allows
// only a flexible (background) update. No manifest named, or no file at that path (which
// may lie outside the data folder: it stands for the store): no update.
// A manifest that cannot be read is a failed request (logged). The update screen is
// whatever the front end's scene hands it; its Update button opens the store page.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/ServiceDelivery.h"
#include "platform/StoreUpdate.h"

namespace engine {

class LocalStoreUpdate : public StoreUpdate {
  public:
    /// Larger manifests are refused unread.
    static constexpr std::uintmax_t kMaxManifestBytes = 16 * 1024;
    static constexpr double kAnswerSeconds = 0.3;

    struct Options {
        std::string manifestPath;    ///< empty: no manifest
        std::string runningVersion;  ///< "1.2.0"
        std::string storePageUrl;    ///< what Update opens; empty: nothing to open
    };

    /// Everything must outlive the service and its managers.
    LocalStoreUpdate(Log& log, Device& device, ServiceDelivery& delivery, Options options);

    /// Shows the update screen for `info` and calls `chosen(true)` for Update,
    /// `chosen(false)` when the player declines. Set by the scene; without one an update
    /// flow is canceled at once.
    std::function<void(const AppUpdateInfo& info, std::function<void(bool update)> chosen)>
        presentUpdate;

    std::unique_ptr<AppUpdateManager> createManager() override;

    /// What the store says now: nothing when the manifest is unreadable (logged).
    std::optional<AppUpdateInfo> readInfo() const;
    /// True when dotted version `a` is newer than `b` ("1.10" > "1.9"; missing parts are 0).
    static bool newer(const std::string& a, const std::string& b);

  private:
    friend class LocalUpdateManager;
    Log& log_;
    Device& device_;
    ServiceDelivery& delivery_;
    Options options_;
};

}  // namespace engine
