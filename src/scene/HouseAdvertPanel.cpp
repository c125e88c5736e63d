#include "scene/HouseAdvertPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/Engine.h"

namespace scene {

namespace {

// The poster as large as its canvas allows, at its own proportions, with the small margin
// every panel keeps: the canvas is 1080 units across a tall screen and 1080 units tall on a
// wide one, so the poster grows in the one and shrinks a little in the other.
float fill(const engine::SceneObject& poster) {
    const engine::SceneObject* canvas = poster.parent();
    const engine::Vec2 size = poster.size();
    if (!canvas || size.x <= 0 || size.y <= 0) return 1;
    constexpr float kShare = 0.97f;
    return kShare * std::min(canvas->size().x / size.x, canvas->size().y / size.y);
}

}  // namespace

HouseAdvertPanel::HouseAdvertPanel(engine::Engine& engine, engine::SceneObject& panel,
                                   engine::SceneObject& closeButton, engine::SceneObject& countdown,
                                   engine::SceneObject& action)
    : engine_(engine), screen_(engine, panel), closeButton_(closeButton), countdown_(countdown) {
    closeButton_.addButton().addListener([this] { close(); });
    action.addButton().addListener([this] { openPage(); });
    engine::SceneObject* poster = &panel;
    engine.scheduler.addUpdate(poster, [poster] {
        if (!poster->activeInHierarchy()) return;
        const float scale = fill(*poster);
        // An unchanged scale set again would still count as a change and keep an idle
        // window redrawing.
        if (poster->localScale().x != scale) poster->setLocalScale({scale, scale});
    });
}

HouseAdvertPanel::~HouseAdvertPanel() {
    countdownRoutine_.stop();
}

void HouseAdvertPanel::show(std::function<void()> closed) {
    if (showing()) close();
    closed_ = std::move(closed);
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

void HouseAdvertPanel::openPage() {
    const std::string page = engine_.settings.text(kPageSetting, "");
    if (page.empty()) {
        engine_.log.info("house advert: no page address is set");
    } else {
        engine_.device.openUrl(page);
    }
}

void HouseAdvertPanel::close() {
    if (!showing()) return;
    countdownRoutine_.stop();
    screen_.dismiss();
    if (std::function<void()> closed = std::exchange(closed_, {})) closed();
}

}  // namespace scene
