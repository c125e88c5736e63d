#include "scene/GameApp.h"

#include "platform/SettingsFile.h"

namespace scene {

namespace {

void forward(engine::Log& to, const engine::Log::Line& line) {
    if (line.level == engine::Log::Level::Error) {
        to.error(line.text);
    } else {
        to.info(line.text);
    }
}

}  // namespace

GameApp::GameApp(const AppConfig& config, FrontEndServices frontEnd) {
    storage_ = std::make_unique<engine::LocalStorage>(
        config.dataDir.empty() ? engine::LocalStorage::defaultFolder() : config.dataDir);
    preferences_ = std::make_unique<engine::LocalPreferences>(*storage_, servicesLog_);
    if (const std::string path = engine::SettingsFile::defaultPath(); !path.empty()) {
        engine::SettingsFile::load(path, settings_, servicesLog_);
    }
    for (const auto& [name, value] : config.settings) settings_.set(name, value);

    engine::AudioOutput* audio = frontEnd.audio;
    if (audio == nullptr) {
        ownAudio_ = std::make_unique<engine::RecordingAudioOutput>();
        audio = ownAudio_.get();
    }
    engine::Device* device = frontEnd.device;
    if (device == nullptr) {
        ownDevice_ = std::make_unique<engine::LocalDevice>(config.width, config.height, true);
        device = ownDevice_.get();
    }
    engine_ =
        std::make_unique<engine::Engine>(*audio, *storage_, *preferences_, settings_, *device);
    for (const engine::Log::Line& line : servicesLog_.take()) forward(engine_->log, line);
    servicesLog_.setSink([this](const engine::Log::Line& line) { forward(engine_->log, line); });
    engine_->random.seed(config.seed ? *config.seed : std::random_device{}());

    scene_ = std::make_unique<GameScene>(*engine_, catalog_);
    scene_->start();
}

void GameApp::advance(double seconds, double step) {
    // Below this a remainder is rounding, not a frame.
    constexpr double kSlack = 1e-9;
    double left = seconds;
    while (left > kSlack) {
        const double dt = left < step ? left : step;
        engine_->frame(dt);
        left -= dt;
    }
}

GameApp::~GameApp() {
    // The scene's components go before the engine whose objects they point into.
    scene_.reset();
    servicesLog_.setSink({});
}

}  // namespace scene
