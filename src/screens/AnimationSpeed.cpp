/*
 * Holds one speed value, which apply() pushes to the engine's pace and to the captions of the
 * registered buttons. A press goes through setSpeed(), which also stores the value, while Start()
 * applies the stored one without writing it back. addButton() sets no caption, so a button added
 * after Start() shows the speed from the next apply() on.
 */
#include "screens/AnimationSpeed.h"

#include <optional>

#include "platform/Engine.h"

namespace {

struct SpeedEntry {
    double pace;
    const char* caption;
};

// By Speed's value: normal, fast, instant.
constexpr SpeedEntry kSpeeds[] = {{1, "Normal"}, {0.5, "Fast"}, {0, "Instant"}};

}  // namespace

void AnimationSpeed::addButton(engine::SceneObject& button) {
    buttons_.push_back(&button);
    if (engine::Button* b = button.button()) {
        b->addListener([this] {
            // Wraps round: from Instant, (2 + 1) % 3 gives 0, which is Normal.
            const int next = (static_cast<int>(speed_) + 1) % kSpeedCount;
            setSpeed(static_cast<Speed>(next));
        });
    }
}

void AnimationSpeed::Start() {
    const std::optional<int> stored = engine_.preferences.getInt(kPreferenceKey);
    speed_ = Speed::Normal;
    if (stored && *stored >= 0 && *stored < kSpeedCount) {
        speed_ = static_cast<Speed>(*stored);
    } else if (engine_.preferences.hasKey(kPreferenceKey)) {
        // Logged only when the key exists, so a device with no stored speed starts at normal
        // quietly.
        engine_.log.error(
            std::string("the stored animation speed is not 0, 1 or 2; playing at "
                        "normal speed"));
    }
    apply();
}

void AnimationSpeed::setSpeed(Speed speed) {
    speed_ = speed;
    engine_.preferences.setInt(kPreferenceKey, static_cast<int>(speed));
    apply();
}

void AnimationSpeed::apply() {
    engine_.setAnimationPace(pace(speed_));
    for (engine::SceneObject* button : buttons_) {
        engine::SceneObject* label = button->find("Label");
        if (label != nullptr && label->text() != nullptr) label->text()->setText(caption(speed_));
    }
}

double AnimationSpeed::pace(Speed speed) {
    // The index is not checked here, so Start() has to test the stored number before casting it to
    // Speed.
    return kSpeeds[static_cast<int>(speed)].pace;
}

std::string AnimationSpeed::caption(Speed speed) {
    return kSpeeds[static_cast<int>(speed)].caption;
}
