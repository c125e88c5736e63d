#include "support/GameHarness.h"

#include <stdexcept>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "frontend/headless/StateDump.h"
#include "platform/Engine.h"
#include "scene/PanelsBuilder.h"

namespace {

// Seconds a deal takes to be laid out, with room to spare (the slowest layout, Pyramid,
// takes about 3.5 s).
constexpr double kDealSettles = 4;
// The splash shows for 2.4 s.
constexpr double kSplashLimit = 3;

}  // namespace

GameHarness::GameHarness(std::uint32_t seed,
                         std::vector<std::pair<std::string, std::string>> settings)
    : dataDir_(folder_.path) {
    scene::AppConfig config;
    config.dataDir = dataDir_.string();
    config.seed = seed;
    config.settings = std::move(settings);
    app_ = std::make_unique<scene::GameApp>(config);
    // The splash covers the screen for its first seconds; a player waits for it to go.
    waitWhileActive("SplashScreenCanvas", kSplashLimit);
}

GameHarness::~GameHarness() = default;

void GameHarness::advance(double seconds) {
    app_->advance(seconds, kFrameStep);
}

bool GameHarness::clickCard(int position) {
    return app_->engine().pressObject(card(position).object());
}

bool GameHarness::press(const std::string& name) {
    engine::SceneObject* object = app_->engine().scene.findPath(name);
    if (object == nullptr) throw std::invalid_argument("no object " + name);
    return app_->engine().pressObject(*object);
}

nlohmann::json GameHarness::dump() const {
    return headless::StateDump::of(*app_);
}

void GameHarness::onlyLayout(int layout) {
    std::vector<int>& enabled = gm().gameTempValueSave.layoutsArray;
    for (int i = 0; i < static_cast<int>(enabled.size()); ++i) enabled[i] = i == layout ? i : 9;
    gm().AddPossibleLayoutToList();
}

void GameHarness::dealNew() {
    if (!press("NewDealButton")) throw std::logic_error("New Deal could not be pressed");
    advance(kDealSettles);
    // The first deal of a fresh installation brings the how-to-play panel up over the
    // table; a player reads it and closes it before playing.
    if (active("HowToPlayPop")) {
        if (!press("HowToPlayClose")) throw std::logic_error("the help could not be closed");
        waitWhileActive("HowToPlayPop", 2 * scene::kPanelCloseSeconds);
    }
}

void GameHarness::dealOrder(const std::vector<int>& order) {
    gm().ReplayList = order;
    gm().NewGameButtonFN(true);
    advance(kDealSettles);
}

void GameHarness::waitWhileActive(const std::string& name, double limit) {
    for (double waited = 0; active(name); waited += kFrameStep) {
        if (waited > limit) throw std::logic_error(name + " stays up");
        advance(kFrameStep);
    }
}

gameManagerScript& GameHarness::gm() const {
    return app_->controller();
}

cardPrefabScript& GameHarness::card(int position) const {
    return *gm().cards.at(position);
}

bool GameHarness::active(const std::string& name) const {
    engine::SceneObject* object = app_->engine().scene.findPath(name);
    return object != nullptr && object->activeInHierarchy();
}
