#include "services/InAppUpdate.h"

#include <optional>
#include <utility>

#include "platform/Engine.h"

namespace {

// An answer that a routine waits for, frame by frame; shared, so that an answer coming
// after the routine has gone lands nowhere harmful.
template <class T>
using Answer = std::shared_ptr<std::optional<T>>;

template <class T>
Answer<T> newAnswer() {
    return std::make_shared<std::optional<T>>();
}

struct InfoAnswer {
    bool success;
    engine::AppUpdateInfo info;
};

}  // namespace

void InAppUpdate::Start() {
    engine_.start(&owner_, CheckForUpdate());
}

engine::Routine InAppUpdate::CheckForUpdate() {
    appUpdateManager = store_.createManager();
    Answer<InfoAnswer> answer = newAnswer<InfoAnswer>();
    appUpdateManager->requestAppUpdateInfo(
        [answer](bool success, const engine::AppUpdateInfo& info) {
            *answer = InfoAnswer{success, info};
        });
    while (!answer->has_value()) co_await engine::Engine::wait(0);
    if (!(*answer)->success) {
        finished_ = true;
        co_return;
    }
    engine_.start(&owner_, StartImmediateUpdate((*answer)->info));
}

engine::Routine InAppUpdate::StartImmediateUpdate(engine::AppUpdateInfo info) {
    Answer<engine::AppUpdateOutcome> outcome = newAnswer<engine::AppUpdateOutcome>();
    appUpdateManager->startUpdateFlow(
        info, engine::AppUpdateType::immediate,
        [outcome](engine::AppUpdateOutcome result) { *outcome = result; });
    while (!outcome->has_value()) co_await engine::Engine::wait(0);
    // What came of it is the store's business: the game plays on either way.
    finished_ = true;
}
