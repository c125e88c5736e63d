#pragma once
// The in-app update check: when the component starts it asks the store's update service
// for the app's update information and then for an immediate (blocking, full-screen)
// update, whose outcome it ignores. A failed request ends the check; the game plays on
// whatever the store answers, or if it never answers.

#include <memory>

#include "platform/Routine.h"
#include "platform/StoreUpdate.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

class InAppUpdate {
  public:
    /// `store` is the update service, `owner` the object whose routines the check runs on;
    /// all must outlive the component.
    InAppUpdate(engine::Engine& engine, engine::StoreUpdate& store, engine::SceneObject& owner)
        : engine_(engine), store_(store), owner_(owner) {}

    /// Starts the check (once per start of the game).
    void Start();

    /// True once the check has finished, whichever way (for tests and diagnostics).
    bool finished() const { return finished_; }

  private:
    engine::Routine CheckForUpdate();
    engine::Routine StartImmediateUpdate(engine::AppUpdateInfo info);

    /// The store update service's manager.
    std::unique_ptr<engine::AppUpdateManager> appUpdateManager;
    engine::Engine& engine_;
    engine::StoreUpdate& store_;
    engine::SceneObject& owner_;
    bool finished_ = false;
};
