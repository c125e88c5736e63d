#pragma once
// One run of the game: the platform services (data folder, preferences, settings,
// device, audio output), the engine, the art and the scene, built from the command
// line's AppConfig. Both front ends create one and drive frame(dt).

#include <functional>
#include <memory>
#include <random>

#include "art/Catalog.h"
#include "platform/Engine.h"
#include "platform/HttpTransport.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalDevice.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalPreferences.h"
#include "platform/LocalStorage.h"
#include "platform/LocalStoreUpdate.h"
#include "platform/RecordingAudioOutput.h"
#include "platform/Settings.h"
#include "scene/AppConfig.h"
#include "scene/GameScene.h"

namespace scene {

/// What a front end brings of its own; null members get the headless stand-ins (a
/// recording audio output, a local device of the configured size, a data folder on the
/// local file system, the services' answers delivered in game time on the main thread).
struct FrontEndServices {
    engine::AudioOutput* audio = nullptr;
    engine::Device* device = nullptr;
    /// Makes the delivery of the local SDKs' answers into the engine's queue (the window's
    /// answers come from a worker thread, as a phone's SDKs do).
    std::function<std::unique_ptr<engine::ServiceDelivery>(engine::Engine&)> delivery;
    /// Makes the background work (the window's worker thread); empty: a step a frame.
    std::function<std::unique_ptr<engine::BackgroundWork>(engine::Engine&)> background = {};
    engine::Storage* storage = nullptr;
    /// Makes the way to the game services' server at the address of the setting
    /// "services.url" (when it is set); none: the front end has no network, and the local
    /// stand-in serves.
    std::function<std::unique_ptr<engine::HttpTransport>(engine::Engine&, const std::string& url)>
        transport = {};
};

class GameApp {
  public:
    /// Sets up the services (the front end's storage, else the data folder from `config`, else
    /// the platform's default; the settings file, then the --setting values), the engine
    /// seeded from `config` (else from the system's entropy), builds the scene and runs its
    /// start-up sequence.
    /// The front end's services must outlive the app.
    explicit GameApp(const AppConfig& config, FrontEndServices frontEnd = {});
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// One frame `dt` seconds after the last.
    void frame(double dt) { engine_->frame(dt); }
    /// Advances `seconds` of game time in frames of `step` seconds (the last one shorter
    /// when `seconds` is not a whole number of steps). Nothing for a non-positive time.
    void advance(double seconds, double step);

    /// The run's engine, scene and controller; owned by the app and alive as long as it.
    engine::Engine& engine() const { return *engine_; }
    GameScene& scene() const { return *scene_; }
    gameManagerScript& controller() const { return scene_->controller(); }
    /// The headless stand-ins; null when the front end gave its own.
    engine::RecordingAudioOutput* recordingAudio() const { return ownAudio_.get(); }
    engine::LocalDevice* localDevice() const { return ownDevice_.get(); }
    /// The setting naming the game services' server; unset, the local stand-in serves.
    static constexpr const char* kServicesUrlSetting = "services.url";

    /// The local stand-ins of the three SDKs (tests switch their failures on).
    engine::LocalAdNetwork& adNetwork() const { return *adverts_; }
    /// The local game services; only while no server is set (services.url).
    engine::LocalGameServices& gameServices() const { return *localGames_; }
    /// The game services the game runs against: the server's, or the local stand-in.
    engine::GameServices& services() const { return *games_; }
    engine::LocalStoreUpdate& storeUpdate() const { return *updates_; }

  private:
    void makeServices(const FrontEndServices& frontEnd);
    /// The stand-ins show their screens through the scene's.
    void connectServiceScreens();

    // Lines the services write before the engine's log exists (and later ones) go on
    // to the engine's log.
    engine::Log servicesLog_;
    std::unique_ptr<engine::LocalStorage> ownStorage_;
    engine::Storage* storage_ = nullptr;
    std::unique_ptr<engine::LocalPreferences> preferences_;
    engine::Settings settings_;
    std::unique_ptr<engine::RecordingAudioOutput> ownAudio_;
    std::unique_ptr<engine::LocalDevice> ownDevice_;
    std::unique_ptr<engine::Engine> engine_;
    // After the engine, so that they go before its queue does (a worker thread stops).
    std::unique_ptr<engine::ServiceDelivery> delivery_;
    std::unique_ptr<engine::LocalAdNetwork> adverts_;
    std::unique_ptr<engine::HttpTransport> transport_;
    std::unique_ptr<engine::GameServices> games_;
    engine::LocalGameServices* localGames_ = nullptr;
    std::unique_ptr<engine::LocalStoreUpdate> updates_;
    art::Catalog catalog_;
    std::unique_ptr<GameScene> scene_;
};

}  // namespace scene
