/*
 * Both buttons and the back key end in choose(), which closes the screen and passes one answer to
 * the callback that show() stored.
 */
#include "scene/UpdatePromptPanel.h"

#include <utility>

#include "platform/SceneObject.h"

namespace scene {

UpdatePromptPanel::UpdatePromptPanel(engine::Engine& engine, engine::SceneObject& panel,
                                     engine::SceneObject& message,
                                     engine::SceneObject& updateButton,
                                     engine::SceneObject& laterButton)
    : screen_(engine, panel), message_(message) {
    updateButton.button()->addListener([this] { choose(true); });
    laterButton.button()->addListener([this] { choose(false); });
}

void UpdatePromptPanel::show(const engine::AppUpdateInfo& info,
                             std::function<void(bool update)> chosen) {
    // A prompt still up is answered as Not now first, so its callback gets an answer before the
    // new one replaces it.
    if (showing()) choose(false);
    chosen_ = std::move(chosen);
    message_.text()->setText("Version " + info.availableVersion + " is ready to install.");
    screen_.open([this] { choose(false); });
}

void UpdatePromptPanel::choose(bool update) {
    if (!showing()) return;
    screen_.dismiss();
    // The member is emptied before the call, so a callback that calls show() again keeps the new
    // callback it stores.
    if (std::function<void(bool)> chosen = std::exchange(chosen_, {})) chosen(update);
}

}  // namespace scene
