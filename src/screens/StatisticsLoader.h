#pragma once
// The statistics panel's component: every time the panel is shown it repairs zero best
// values in the game record and fills the panel's 42 texts from the two records (the
// all-layouts row, then one row per layout); it answers the panel's two clip-end events,
// and its scroll view scrolls only while the panel is fully open.

#include <array>
#include <functional>

#include "screens/ShownWatch.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
struct GameValues;
struct GameValuesImp;

class StatisticsLoader {
  public:
    // Text objects, row by row: all layouts, "Tripeaks", "Flowers", "Pyramid",
    // "Airplane", "Twinpeaks", "Gridlock"; in each row won deals, lost deals, best moves,
    // best time, best run, best score.
    engine::SceneObject* totalWin = nullptr;
    engine::SceneObject* gamesLost = nullptr;
    engine::SceneObject* bestmove = nullptr;
    engine::SceneObject* bestTime = nullptr;
    engine::SceneObject* bestStrek = nullptr;
    engine::SceneObject* BestScore = nullptr;
    engine::SceneObject* tripeaksTotalWin = nullptr;
    engine::SceneObject* tripeaksGamesLost = nullptr;
    engine::SceneObject* tripeaksBestmove = nullptr;
    engine::SceneObject* tripeaksBestTime = nullptr;
    engine::SceneObject* triepaksBestStrek = nullptr;
    engine::SceneObject* tripeaksBestScore = nullptr;
    engine::SceneObject* flowersTotalWin = nullptr;
    engine::SceneObject* flowersGamesLost = nullptr;
    engine::SceneObject* flowersBestmove = nullptr;
    engine::SceneObject* flowersBestTime = nullptr;
    engine::SceneObject* flowersBestStrek = nullptr;
    engine::SceneObject* flowersBestScore = nullptr;
    engine::SceneObject* pyramidTotalWin = nullptr;
    engine::SceneObject* pyramidGamesLost = nullptr;
    engine::SceneObject* pyramidBestmove = nullptr;
    engine::SceneObject* pyramidBestTime = nullptr;
    engine::SceneObject* pyramidBestStrek = nullptr;
    engine::SceneObject* pyramidBestScore = nullptr;
    engine::SceneObject* airplaneTotalWin = nullptr;
    engine::SceneObject* airplaneGamesLost = nullptr;
    engine::SceneObject* airplaneBestmove = nullptr;
    engine::SceneObject* airplaneBestTime = nullptr;
    engine::SceneObject* airplaneBestStrek = nullptr;
    engine::SceneObject* airplaneBestScore = nullptr;
    engine::SceneObject* twinpeaksTotalWin = nullptr;
    engine::SceneObject* twinpeaksGamesLost = nullptr;
    engine::SceneObject* twinpeaksBestmove = nullptr;
    engine::SceneObject* twinpeaksBestTime = nullptr;
    engine::SceneObject* twinpeaksBestStrek = nullptr;
    engine::SceneObject* twinpeaksBestScore = nullptr;
    engine::SceneObject* gridlockTotalWin = nullptr;
    engine::SceneObject* gridlockGamesLost = nullptr;
    engine::SceneObject* gridlockBestmove = nullptr;
    engine::SceneObject* gridlockBestTime = nullptr;
    engine::SceneObject* gridlockBestStrek = nullptr;
    engine::SceneObject* gridlockBestScore = nullptr;
    /// The two records the panel shows (wired at start-up).
    GameValues* gameValues = nullptr;
    GameValuesImp* gameValuesImp = nullptr;
    /// The panel's scroll view (an object carrying a ScrollView part).
    engine::SceneObject* StatisticsScrollRect = nullptr;
    /// Fills the charts under the table, each time the texts are filled.
    std::function<void()> showCharts;

    /// One of the 42 text fields, by name.
    struct TextField {
        const char* name;
        engine::SceneObject* StatisticsLoader::*field;
    };
    /// The 42 text fields in declaration order (the order StatisticsFigures gives).
    static const std::array<TextField, 42>& textFields();

    /// `panel` is the statistics panel object; from now on, on the first frame it is
    /// active after being hidden, SetupValues runs. Both must outlive the component.
    StatisticsLoader(engine::Engine& engine, engine::SceneObject& panel);
    StatisticsLoader(const StatisticsLoader&) = delete;
    StatisticsLoader& operator=(const StatisticsLoader&) = delete;

    /// Repairs the game record's zero best values and fills every text from the records.
    void SetupValues();
    /// End of the closing clip: hides the panel and stops its scroll view.
    void StatisticsPopOffFromAnimator();
    /// End of the opening clip: disables the panel's animator and lets the view scroll.
    void StatisticsPanelAnimatorDisable();

  private:
    engine::SceneObject& panel_;
    ShownWatch shown_;
};
