#pragma once
// The services around play: the game's wrappers of the three SDKs (adverts, leaderboard,
// update check) and the rate prompt, and the screens that the local stand-ins of those
// SDKs show in front of the game (the house advert, the leaderboard, the update screen),
// on a canvas above every other.

#include <memory>

#include "scene/HouseAdvertPanel.h"
#include "scene/LeaderboardPanel.h"
#include "scene/UpdatePromptPanel.h"
#include "services/AdMobBannerAd.h"
#include "services/AdMobIntrestitialAd.h"
#include "services/InAppUpdate.h"
#include "services/LeaderBoard.h"
#include "services/RateUsScript.h"

namespace art {
class Catalog;
}
namespace engine {
class AdNetwork;
class GameServices;
class StoreUpdate;
}  // namespace engine
class popUpsHandler;

namespace scene {

/// The platform's SDKs the game runs against (the front end's, or the local stand-ins).
struct Sdks {
    engine::AdNetwork& adverts;
    engine::GameServices& games;
    engine::StoreUpdate& updates;
};

struct Services {
    std::unique_ptr<AdMobIntrestitialAd> interstitial;
    std::unique_ptr<AdMobBannerAd> banner;
    std::unique_ptr<LeaderBoard> leaderBoard;
    std::unique_ptr<InAppUpdate> inAppUpdate;
    std::unique_ptr<RateUsScript> rateUs;
    /// The stand-ins' screens; the app hands them to its local SDKs.
    std::unique_ptr<HouseAdvertPanel> houseAdvert;
    std::unique_ptr<LeaderboardPanel> leaderboard;
    std::unique_ptr<UpdatePromptPanel> updatePrompt;
};

/// Builds the services' components against `sdks`, their routines owned by `owner` (the
/// controller's object), fills the panel controller's rate prompt, and builds the stand-ins'
/// screens. The objects belong to the engine's scene; `sdks` must outlive the components.
Services buildServices(engine::Engine& engine, const art::Catalog& catalog, const Sdks& sdks,
                       popUpsHandler& panels, engine::SceneObject& owner);

}  // namespace scene
