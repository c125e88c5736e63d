#pragma once
// What the benchmarks that run the whole game share: a temporary data folder, the run's
// configuration, pressing a button by name and the first deal of a fresh installation.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Engine.h"
#include "scene/GameApp.h"

namespace bench {

inline constexpr double kFrame = 1.0 / 60;
// Long enough for the slowest layout's deal (Pyramid, about 3.5 s) to be laid out.
inline constexpr double kDealSettles = 4;
// The splash shows for 2.4 s; a panel's closing clip takes 0.2 s.
inline constexpr double kSplash = 2.5;
inline constexpr double kPanelCloses = 0.3;

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tripeaks-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Seconds into a win celebration's play between which its figure is busiest, by the
// celebration's number (0 Castle, 1 Crown, 2 Shield, 3 Smiley, 4 Star, 5 Sword).
struct Span {
    double from, to;
};
inline constexpr std::array<Span, 6> kCelebrationBusiest{{
    {5.8 + 2, 5.8 + 6},    // the gate opens (58 cards)
    {3.3 + 2, 3.3 + 4.5},  // the crown rocks (33 cards)
    {5.1 + 2, 5.1 + 2.4},  // the shield pulses (51 cards)
    {2.8 + 4, 2.8 + 5},    // the smiley spins and shrinks (28 cards)
    {4.1, 9.9},            // every runner of the star is out (40 cards)
    {2.2 + 2, 2.2 + 2.5},  // the swords turn (22 cards)
}};

inline scene::AppConfig config(const TempFolder& folder) {
    scene::AppConfig c;
    c.dataDir = folder.path.string();
    c.seed = 42;
    // No rate prompt and no adverts: the player here only knows the win and lose panels.
    c.settings = {{"rateUsInterval", "0"}, {"AdInterval", "1000000000"}};
    return c;
}

inline bool press(scene::GameApp& app, const char* name) {
    engine::SceneObject* object = app.engine().scene.find(name);
    return object != nullptr && app.engine().pressObject(*object);
}

// The first deal of a fresh installation: the player waits for the splash to go, deals
// from the New Game popup and closes the how-to-play panel that the deal brings up.
inline bool firstDeal(scene::GameApp& app) {
    app.advance(kSplash, kFrame);
    if (!press(app, "NewDealButton")) return false;
    app.advance(kDealSettles, kFrame);
    if (!press(app, "HowToPlayClose")) return false;
    app.advance(kPanelCloses, kFrame);
    return true;
}

}  // namespace bench
