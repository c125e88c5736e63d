#include "resume/RestartableGame.h"

#include <cmath>
#include <stdexcept>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "frontend/headless/StateDump.h"
#include "platform/Engine.h"

namespace {

// Seconds a deal takes to be laid out (the slowest layout takes about 3.5 s), with room.
constexpr double kDealSettles = 5;

// Card places compared to a hundredth of a unit: flights end exactly on their slot.
double rounded(float value) {
    return std::round(static_cast<double>(value) * 100) / 100;
}

}  // namespace

RestartableGame::RestartableGame(std::uint32_t seed, const std::filesystem::path& filesFrom)
    : seed_(seed), dataDir_(folder_.path) {
    if (!filesFrom.empty()) {
        std::filesystem::copy(filesFrom, dataDir_,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    start();
}

RestartableGame::~RestartableGame() = default;

void RestartableGame::start() {
    scene::AppConfig config;
    config.dataDir = dataDir_.string();
    config.seed = seed_;
    config.settings = settings_;
    app_ = std::make_unique<scene::GameApp>(config);
}

void RestartableGame::restart() {
    app_.reset();
    log_.clear();
    start();
}

void RestartableGame::advance(double seconds) {
    app_->advance(seconds, kFrameStep);
}

bool RestartableGame::clickCard(int position) {
    return app_->engine().pressObject(gm().cards.at(position)->object());
}

bool RestartableGame::press(const std::string& name) {
    engine::SceneObject* object = app_->engine().scene.findPath(name);
    if (object == nullptr) throw std::invalid_argument("no object " + name);
    return app_->engine().pressObject(*object);
}

void RestartableGame::onlyLayout(int layout) {
    std::vector<int>& enabled = gm().gameTempValueSave.layoutsArray;
    for (int i = 0; i < static_cast<int>(enabled.size()); ++i) enabled[i] = i == layout ? i : 9;
    gm().AddPossibleLayoutToList();
}

void RestartableGame::restartWith(std::vector<std::pair<std::string, std::string>> settings) {
    settings_ = std::move(settings);
    restart();
}

void RestartableGame::returningPlayer() {
    app_->engine().preferences.setString("Game_Installed", "True");
    app_->engine().preferences.setInt("update3.0", 1);
    restart();
}

void RestartableGame::waitForSplash() {
    // The splash screen covers everything for its first seconds.
    engine::SceneObject* splash = app_->engine().scene.findPath("SplashScreenCanvas");
    for (int frame = 0; splash && splash->activeInHierarchy() && frame < 600; ++frame)
        advance(kFrameStep);
}

void RestartableGame::dealNew() {
    waitForSplash();
    // A returning player reaches the popup through the bottom bar, which also wakes its
    // Hint and Undo buttons; on the very first start the popup is already up.
    if (!app_->engine().scene.findPath("NewGamePop")->activeInHierarchy()) press("NewGameButton");
    if (!press("NewDealButton")) throw std::logic_error("New Deal could not be pressed");
    advance(kDealSettles);
}

void RestartableGame::dealOrder(const std::vector<int>& order) {
    gm().ReplayList = order;
    gm().NewGameButtonFN(true);
    advance(kDealSettles);
}

nlohmann::json RestartableGame::dump() const {
    nlohmann::json state = headless::StateDump::of(*app_);
    state.erase("time");
    return state;
}

nlohmann::json RestartableGame::table() const {
    nlohmann::json cards = nlohmann::json::array();
    for (const cardPrefabScript* card : gm().cards) {
        const engine::SceneObject& object = card->object();
        const engine::PicturePtr picture = object.image() ? object.image()->picture() : nullptr;
        const engine::Vec2 at = object.worldPosition();
        cards.push_back({{"value", card->cardValue()},
                         {"position", card->cardPosition()},
                         {"x", rounded(at.x)},
                         {"y", rounded(at.y)},
                         {"picture", picture ? picture->key : ""},
                         {"active", object.activeSelf()},
                         {"clickable", card->button().enabled()}});
    }
    return cards;
}

std::vector<std::string> RestartableGame::log() {
    for (const engine::Log::Line& line : app_->engine().log.take()) log_.push_back(line.text);
    return log_;
}

bool RestartableGame::logHas(const std::string& part) {
    for (const std::string& line : log()) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

bool RestartableGame::active(const std::string& name) const {
    engine::SceneObject* object = app_->engine().scene.findPath(name);
    return object != nullptr && object->activeInHierarchy();
}

gameManagerScript& RestartableGame::gm() const {
    return app_->controller();
}
