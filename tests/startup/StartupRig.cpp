#include "startup/StartupRig.h"

#include <stdexcept>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"

StartupRig::StartupRig() = default;

StartupRig::~StartupRig() = default;

void StartupRig::start() {
    app_.reset();
    errors_.clear();
    scene::AppConfig config;
    config.dataDir = folder_.path;
    config.seed = 5;
    app_ = std::make_unique<scene::GameApp>(config);
}

void StartupRig::save() {
    app_->engine().setFocus(false);
    app_->engine().setFocus(true);
}

void StartupRig::advance(double seconds) {
    app_->advance(seconds, kFrameStep);
}

engine::SceneObject& StartupRig::object(const std::string& name) const {
    engine::SceneObject* found = app_->engine().scene.findPath(name);
    if (found == nullptr) throw std::invalid_argument("no object " + name);
    return *found;
}

bool StartupRig::press(const std::string& name) {
    return app_->engine().pressObject(object(name));
}

bool StartupRig::clickCard(int position) {
    return app_->engine().pressObject(gm().cards.at(position)->object());
}

bool StartupRig::active(const std::string& name) const {
    return object(name).activeInHierarchy();
}

bool StartupRig::buttonEnabled(const std::string& name) const {
    const engine::Button* button = object(name).button();
    return button != nullptr && button->enabled();
}

bool StartupRig::buttonInteractable(const std::string& name) const {
    const engine::Button* button = object(name).button();
    return button != nullptr && button->interactable();
}

int StartupRig::errorLines(const std::string& text) {
    for (const engine::Log::Line& line : app_->engine().log.take()) {
        if (line.level == engine::Log::Level::Error) errors_.push_back(line.text);
    }
    int count = 0;
    for (const std::string& line : errors_) count += line == text ? 1 : 0;
    return count;
}

gameManagerScript& StartupRig::gm() const {
    return app_->controller();
}
