#include "services/InAppUpdate.h"

void InAppUpdate::Start() {
    CheckForUpdate();
}

void InAppUpdate::CheckForUpdate() {
    appUpdateManager = store_.createManager();
    appUpdateManager->requestAppUpdateInfo([this](bool success, const engine::AppUpdateInfo& info) {
        if (!success) {
            finished_ = true;
            return;
        }
        StartImmediateUpdate(info);
    });
}

void InAppUpdate::StartImmediateUpdate(const engine::AppUpdateInfo& info) {
    // What came of it is the store's business: the game plays on either way.
    appUpdateManager->startUpdateFlow(info, engine::AppUpdateType::immediate,
                                      [this](engine::AppUpdateOutcome) { finished_ = true; });
}
