#pragma once
// The in-app update check: when the component starts it asks the store's update service
// for the app's update information and then for an immediate (blocking, full-screen)
// update, whose outcome it ignores. A failed request ends the check; the game plays on
// whatever the store answers, or if it never answers.

#include <memory>

#include "platform/StoreUpdate.h"

class InAppUpdate {
  public:
    /// `store` is the update service; it must outlive the component.
    explicit InAppUpdate(engine::StoreUpdate& store) : store_(store) {}

    /// Starts the check (once per start of the game).
    void Start();

    /// True once the check has finished, whichever way (for tests and diagnostics).
    bool finished() const { return finished_; }

  private:
    // Each step goes on when the store answers (on the main thread, between frames), so
    // nothing waits frame by frame meanwhile.
    void CheckForUpdate();
    void StartImmediateUpdate(const engine::AppUpdateInfo& info);

    /// The store update service's manager.
    std::unique_ptr<engine::AppUpdateManager> appUpdateManager;
    engine::StoreUpdate& store_;
    bool finished_ = false;
};
