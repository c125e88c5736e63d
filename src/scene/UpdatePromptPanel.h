#pragma once
// The local store's update screen for an immediate update: it covers the game and offers
// Update (the store page) or Not now; the back key counts as Not now.

#include <functional>
#include <string>

#include "platform/StoreUpdate.h"
#include "scene/ModalScreen.h"

namespace scene {

class UpdatePromptPanel {
  public:
    /// `panel` is the hidden screen with its message text and two buttons; all must
    /// outlive the component.
    UpdatePromptPanel(engine::Engine& engine, engine::SceneObject& panel,
                      engine::SceneObject& message, engine::SceneObject& updateButton,
                      engine::SceneObject& laterButton);

    /// Shows the update to `info`'s version; `chosen(true)` for Update, `chosen(false)`
    /// for Not now or the back key.
    void show(const engine::AppUpdateInfo& info, std::function<void(bool update)> chosen);
    bool showing() const { return screen_.showing(); }

  private:
    void choose(bool update);

    ModalScreen screen_;
    engine::SceneObject& message_;
    std::function<void(bool)> chosen_;
};

}  // namespace scene
