#include "support/GameDriver.h"

#include <stdexcept>
#include <string>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "frontend/headless/StateDump.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "scene/PanelsBuilder.h"

namespace {

// Seconds a deal takes to be laid out, with room to spare (the slowest layout, Pyramid,
// takes about 3.5 s).
constexpr double kDealSettles = 4;
// The splash shows for 2.4 s.
constexpr double kSplashLimit = 3;
// More deals than any test plays.
constexpr int kNoAdverts = 1000000;

}  // namespace

GameDriver::GameDriver(std::uint32_t seed, SettingValues settings,
                       const std::filesystem::path& filesFrom)
    : dataDir_(folder_.path), seed_(seed), settings_(std::move(settings)) {
    if (!filesFrom.empty()) {
        std::filesystem::copy(filesFrom, dataDir_,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    restart();
}

GameDriver::~GameDriver() = default;

void GameDriver::restart() {
    app_.reset();
    log_.clear();
    scene::AppConfig config;
    config.dataDir = dataDir_.string();
    config.seed = seed_;
    config.width = screenWidth_;
    config.height = screenHeight_;
    // An interstitial covers the table whenever a test leaves a win or lose panel; only the
    // tests that are about adverts (and give an interval) get them.
    config.settings = {{"AdInterval", std::to_string(kNoAdverts)}};
    config.settings.insert(config.settings.end(), settings_.begin(), settings_.end());
    app_ = std::make_unique<scene::GameApp>(config);
}

void GameDriver::restartWith(SettingValues settings) {
    settings_ = std::move(settings);
    restart();
}

void GameDriver::restartOnScreen(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
    restart();
}

void GameDriver::returningPlayer() {
    app_->engine().preferences.setString("Game_Installed", "True");
    app_->engine().preferences.setInt("update3.0", 1);
    restart();
}

void GameDriver::advance(double seconds) {
    app_->advance(seconds, kFrameStep);
}

void GameDriver::waitForSplash() {
    // The splash covers the screen for its first seconds; a player waits for it to go.
    waitWhileActive("SplashScreenCanvas", kSplashLimit);
}

bool GameDriver::press(const std::string& name) {
    return app_->engine().pressObject(object(name));
}

bool GameDriver::clickCard(int position) {
    return app_->engine().pressObject(card(position).object());
}

void GameDriver::onlyLayout(int layout) {
    std::vector<int>& enabled = gm().gameTempValueSave.layoutsArray;
    for (int i = 0; i < static_cast<int>(enabled.size()); ++i) enabled[i] = i == layout ? i : 9;
    gm().AddPossibleLayoutToList();
}

void GameDriver::dealNew() {
    waitForSplash();
    // A returning player reaches the popup through the bottom bar, which also wakes its
    // Hint and Undo buttons; on the very first start the popup is already up. Under another
    // panel the bar is covered: its own handler then replaces that panel with the popup.
    if (!active("NewGamePop") && !press("NewGameButton")) object("NewGameButton").button()->click();
    if (!press("NewDealButton")) throw std::logic_error("New Deal could not be pressed");
    advance(kDealSettles);
    // The first deal of a fresh installation brings the how-to-play panel up over the
    // table; a player reads it and closes it before playing.
    if (active("HowToPlayPop")) {
        if (!press("HowToPlayClose")) throw std::logic_error("the help could not be closed");
        waitWhileActive("HowToPlayPop", 2 * scene::kPanelCloseSeconds);
    }
}

void GameDriver::dealLayout(int layout) {
    onlyLayout(layout);
    dealNew();
}

void GameDriver::dealOrder(const std::vector<int>& order) {
    gm().ReplayList = order;
    gm().NewGameButtonFN(true);
    advance(kDealSettles);
}

void GameDriver::waitWhileActive(const std::string& name, double limit) {
    for (double waited = 0; active(name); waited += kFrameStep) {
        if (waited > limit) throw std::logic_error(name + " stays up");
        advance(kFrameStep);
    }
}

nlohmann::json GameDriver::dump() const {
    return headless::StateDump::of(*app_);
}

const std::vector<engine::Log::Line>& GameDriver::lines() {
    for (engine::Log::Line& line : app_->engine().log.take()) log_.push_back(std::move(line));
    return log_;
}

std::vector<std::string> GameDriver::log() {
    std::vector<std::string> texts;
    for (const engine::Log::Line& line : lines()) texts.push_back(line.text);
    return texts;
}

bool GameDriver::logHas(const std::string& part) {
    for (const engine::Log::Line& line : lines()) {
        if (line.text.find(part) != std::string::npos) return true;
    }
    return false;
}

int GameDriver::errorLines(const std::string& text) {
    int count = 0;
    for (const engine::Log::Line& line : lines()) {
        count += line.level == engine::Log::Level::Error && line.text == text ? 1 : 0;
    }
    return count;
}

gameManagerScript& GameDriver::gm() const {
    return app_->controller();
}

cardPrefabScript& GameDriver::card(int position) const {
    return *gm().cards.at(position);
}

engine::SceneObject& GameDriver::object(const std::string& name) const {
    engine::SceneObject* found = app_->engine().scene.findPath(name);
    if (found == nullptr) throw std::invalid_argument("no object " + name);
    return *found;
}

bool GameDriver::active(const std::string& name) const {
    return object(name).activeInHierarchy();
}
