#pragma once
// The store's in-app update service as the game calls it: a manager that fetches the
// app's update information and starts an update flow. Answers arrive later, on the main
// thread between frames (see ServiceDelivery).

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// What the store knows about the installed app.
struct AppUpdateInfo {
    bool updateAvailable = false;
    std::string availableVersion;
    bool immediateAllowed = false;  ///< a blocking, full-screen update may be started
    bool flexibleAllowed = false;   ///< a background update may be started
};

enum class AppUpdateType { immediate, flexible };

/// How an update flow ended.
enum class AppUpdateOutcome { updated, canceled, failed };

class AppUpdateManager {
  public:
    virtual ~AppUpdateManager() = default;
    /// Asks the store; `done(success, info)` follows (no connection: no success).
    virtual void requestAppUpdateInfo(
        std::function<void(bool success, const AppUpdateInfo& info)> done) = 0;
    /// Starts an update of `type` from `info`; `done(outcome)` follows. A type the info
    /// does not allow, or no update, fails without showing anything.
    virtual void startUpdateFlow(const AppUpdateInfo& info, AppUpdateType type,
                                 std::function<void(AppUpdateOutcome)> done) = 0;
};

class StoreUpdate {
  public:
    virtual ~StoreUpdate() = default;
    /// A manager for this app.
    virtual std::unique_ptr<AppUpdateManager> createManager() = 0;
};

}  // namespace engine
