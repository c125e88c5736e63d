/*
 * Assembles a run of the game from the configuration and whatever the front end supplies, then
 * steps it through time. Construction goes from the bottom up: storage, preferences and settings,
 * then audio and device, the engine over them, the services, and the scene that uses both.
 * Services and scene are joined by callbacks once both exist, because the scene is built from the
 * services while the services show their screens through the scene's panels. Only then does the
 * scene start.
 */
#include "scene/GameApp.h"

#include "controller/gameManagerScript.h"
#include "platform/FrameDelivery.h"
#include "platform/NetworkGameServices.h"
#include "platform/SettingsFile.h"

namespace scene {

namespace {

// Just two levels come through: a line that is not an error arrives as info.
void forward(engine::Log& to, const engine::Log::Line& line) {
    if (line.level == engine::Log::Level::Error) {
        to.error(line.text);
    } else {
        to.info(line.text);
    }
}

}  // namespace

GameApp::GameApp(const AppConfig& config, FrontEndServices frontEnd) {
    storage_ = frontEnd.storage;
    if (storage_ == nullptr) {
        ownStorage_ = std::make_unique<engine::LocalStorage>(
            config.dataDir.empty() ? engine::LocalStorage::defaultFolder() : config.dataDir,
            &servicesLog_);
        storage_ = ownStorage_.get();
    }
    preferences_ = std::make_unique<engine::LocalPreferences>(*storage_, servicesLog_);
    if (const std::string path = engine::SettingsFile::defaultPath(); !path.empty()) {
        engine::SettingsFile::load(path, settings_, servicesLog_);
    }
    // These follow the file's values so that a name given in both places ends with the
    // configuration's value, and they precede the first reading of a setting, device.online below.
    for (const auto& [name, value] : config.settings) settings_.set(name, value);

    engine::AudioOutput* audio = frontEnd.audio;
    if (audio == nullptr) {
        ownAudio_ = std::make_unique<engine::RecordingAudioOutput>();
        audio = ownAudio_.get();
    }
    engine::Device* device = frontEnd.device;
    if (device == nullptr) {
        ownDevice_ = std::make_unique<engine::LocalDevice>(
            config.width, config.height, settings_.integer("device.online", 1) != 0);
        device = ownDevice_.get();
    }
    engine_ =
        std::make_unique<engine::Engine>(*audio, *storage_, *preferences_, settings_, *device);
    // Passes on what storage, preferences and the settings file logged while there was no engine;
    // from then on the sink forwards each line as it comes.
    for (const engine::Log::Line& line : servicesLog_.take()) forward(engine_->log, line);
    servicesLog_.setSink([this](const engine::Log::Line& line) { forward(engine_->log, line); });
    // The test is for a seed being present, not for its value, so a seed of 0 still counts as
    // given.
    engine_->random.seed(config.seed ? *config.seed : std::random_device{}());
    if (frontEnd.background) engine_->useBackgroundWork(frontEnd.background(*engine_));

    makeServices(frontEnd);
    // The services are dereferenced here, so makeServices has to run first. The screens are
    // connected before start, so that the callbacks are in place when start-up runs.
    scene_ = std::make_unique<GameScene>(*engine_, catalog_, Sdks{*adverts_, *games_, *updates_});
    connectServiceScreens();
    scene_->start();
}

void GameApp::makeServices(const FrontEndServices& frontEnd) {
    engine::Engine& e = *engine_;
    delivery_ = frontEnd.delivery
                    ? frontEnd.delivery(e)
                    : std::make_unique<engine::FrameDelivery>(e.scheduler, e.mainThread);
    engine::LocalAdNetwork::Behaviour ads;
    ads.loadSeconds = settings_.number("ads.loadSeconds", ads.loadSeconds);
    ads.failLoads = settings_.integer("ads.failLoads", 0) != 0;
    adverts_ = std::make_unique<engine::LocalAdNetwork>(*delivery_, ads);
    const std::string url = settings_.text(kServicesUrlSetting, "");
    if (!url.empty() && frontEnd.transport) transport_ = frontEnd.transport(e, url);
    if (transport_) {
        engine::NetworkGameServices::Options options;
        // The day's board is the day the game deals its Daily Deal for (the scene is built
        // by the time a board is asked for).
        options.today = [this] { return scene_->controller().today().text(); };
        games_ = std::make_unique<engine::NetworkGameServices>(
            *storage_, e.log, e.preferences, e.device, *delivery_, *transport_, std::move(options));
    } else {
        if (!url.empty()) e.log.info("This build has no network; the local leaderboard serves");
        engine::LocalGameServices::Behaviour games;
        games.failSignIn = settings_.integer("games.failSignIn", 0) != 0;
        auto local = std::make_unique<engine::LocalGameServices>(*storage_, e.log, e.device,
                                                                 *delivery_, games);
        // Taken before the move, because games_ becomes the owner and gives access only through
        // the GameServices interface.
        localGames_ = local.get();
        games_ = std::move(local);
    }
    updates_ = std::make_unique<engine::LocalStoreUpdate>(
        e.log, e.device, *delivery_,
        engine::LocalStoreUpdate::Options{settings_.text("update.manifest", ""), TRIPEAKS_VERSION,
                                          settings_.text("store.pageUrl", "")});
}

void GameApp::connectServiceScreens() {
    const Services& screens = scene_->services();
    // The callbacks set here hold plain pointers to the scene's panels and to the services, so
    // they are usable only while both are alive.
    HouseAdvertPanel* advert = screens.houseAdvert.get();
    adverts_->presentInterstitial = [advert](std::function<void()> closed) {
        advert->show(std::move(closed));
    };
    LeaderboardPanel* board = screens.leaderboard.get();
    engine::GameServices* games = games_.get();
    games->presentLeaderboard = [board] { board->open(); };
    board->load = [games](engine::Board which, std::function<void(engine::BoardRows)> done) {
        games->loadBoard(which, std::move(done));
    };
    UpdatePromptPanel* update = screens.updatePrompt.get();
    updates_->presentUpdate = [update](const engine::AppUpdateInfo& info,
                                       std::function<void(bool)> chosen) {
        update->show(info, std::move(chosen));
    };
}

void GameApp::advance(double seconds, double step) {
    // Below this a remainder is rounding, not a frame.
    constexpr double kSlack = 1e-9;
    // With 1 second and a step of 0.4 the frames last 0.4, 0.4 and 0.2. Ten steps of 0.1 taken
    // from 1.0 leave about 1.4e-16, which kSlack keeps from becoming an eleventh frame. The step
    // must be positive for the remainder to shrink.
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
    // The sink writes to the engine's log, but preferences and own storage, which were given
    // servicesLog_, are destroyed after the engine. Without the sink, a late line from them cannot
    // reach a log that is gone.
    servicesLog_.setSink({});
    // The worker thread (if any) stops before the stand-ins it answers for.
    delivery_.reset();
}

}  // namespace scene
