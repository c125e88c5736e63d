#include "scene/HouseAdvertPanel.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/Engine.h"

namespace scene {

HouseAdvertPanel::HouseAdvertPanel(engine::Engine& engine, engine::SceneObject& panel,
                                   engine::SceneObject& closeButton, engine::SceneObject& countdown)
    : engine_(engine), screen_(engine, panel), closeButton_(closeButton), countdown_(countdown) {
    closeButton_.addButton().addListener([this] { close(); });
}

HouseAdvertPanel::~HouseAdvertPanel() {
    countdownRoutine_.stop();
}

void HouseAdvertPanel::show(std::function<void()> closed) {
    if (showing()) close();
    closed_ = std::move(closed);
    // A tall screen has room for a larger poster than a wide one (the canvas is 1080 units
    // across the one and 1080 units tall on the other).
    const engine::Scene& scene = engine_.scene;
    const float grow = scene.screenHeight() > scene.screenWidth() ? kTallScreenScale : 1.0f;
    screen_.root().setLocalScale({grow, grow});
    // The back key belongs to the advert while it is up; it only closes it once the close
    // button is there.
    screen_.open([this] {
        if (closeButton_.activeSelf()) close();
    });
    const double delay = engine_.settings.number("ads.houseCloseDelay", kCloseDelay);
    countdownRoutine_ = engine_.start(&screen_.root(), countDown(delay > 0 ? delay : 0));
}

engine::Routine HouseAdvertPanel::countDown(double seconds) {
    closeButton_.setActive(false);
    countdown_.setActive(true);
    for (double left = seconds; left > 0; left -= 1) {
        countdown_.text()->setText("Close in " + std::to_string(static_cast<int>(std::ceil(left))));
        co_await engine::Engine::wait(left >= 1 ? 1.0 : left);
    }
    countdown_.setActive(false);
    closeButton_.setActive(true);
}

void HouseAdvertPanel::close() {
    if (!showing()) return;
    countdownRoutine_.stop();
    screen_.dismiss();
    if (std::function<void()> closed = std::exchange(closed_, {})) closed();
}

}  // namespace scene
