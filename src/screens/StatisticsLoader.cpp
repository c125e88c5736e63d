/*
 * Fills the statistics panel with figures made from the game records and switches its scrolling as
 * it opens and closes. When the panel comes into view, the watch calls SetupValues, which repairs
 * the record, turns it into a list of texts and writes each one to the text object at the same
 * position in the field table. The charts, if a callback is set, are drawn after that. The two
 * animator callbacks mark the ends of the opening and closing clips, and scrolling is on only
 * between them.
 */
#include "screens/StatisticsLoader.h"

#include "platform/Engine.h"
#include "records/StatisticsFigures.h"
#include "screens/PanelObject.h"

// Pairs each text object's name with a pointer to the member that holds it, so code can walk the
// fields by position. The table is built on the first call and the returned reference stays valid
// for the rest of the program.
const std::array<StatisticsLoader::TextField, 42>& StatisticsLoader::textFields() {
    using S = StatisticsLoader;
    // The order is a contract with StatisticsFigures::texts. There are seven layouts of six
    // figures, each in the order wins, losses, best moves, best time, best streak, best score, so
    // a figure sits at 6 * layout + figure: gridlockBestTime is 6 * 6 + 3 = 39. Moving a row would
    // put figures under the wrong heading without any compile error.
    static const std::array<TextField, 42> fields{{{"totalWin", &S::totalWin},
                                                   {"gamesLost", &S::gamesLost},
                                                   {"bestmove", &S::bestmove},
                                                   {"bestTime", &S::bestTime},
                                                   {"bestStrek", &S::bestStrek},
                                                   {"BestScore", &S::BestScore},
                                                   {"tripeaksTotalWin", &S::tripeaksTotalWin},
                                                   {"tripeaksGamesLost", &S::tripeaksGamesLost},
                                                   {"tripeaksBestmove", &S::tripeaksBestmove},
                                                   {"tripeaksBestTime", &S::tripeaksBestTime},
                                                   {"triepaksBestStrek", &S::triepaksBestStrek},
                                                   {"tripeaksBestScore", &S::tripeaksBestScore},
                                                   {"flowersTotalWin", &S::flowersTotalWin},
                                                   {"flowersGamesLost", &S::flowersGamesLost},
                                                   {"flowersBestmove", &S::flowersBestmove},
                                                   {"flowersBestTime", &S::flowersBestTime},
                                                   {"flowersBestStrek", &S::flowersBestStrek},
                                                   {"flowersBestScore", &S::flowersBestScore},
                                                   {"pyramidTotalWin", &S::pyramidTotalWin},
                                                   {"pyramidGamesLost", &S::pyramidGamesLost},
                                                   {"pyramidBestmove", &S::pyramidBestmove},
                                                   {"pyramidBestTime", &S::pyramidBestTime},
                                                   {"pyramidBestStrek", &S::pyramidBestStrek},
                                                   {"pyramidBestScore", &S::pyramidBestScore},
                                                   {"airplaneTotalWin", &S::airplaneTotalWin},
                                                   {"airplaneGamesLost", &S::airplaneGamesLost},
                                                   {"airplaneBestmove", &S::airplaneBestmove},
                                                   {"airplaneBestTime", &S::airplaneBestTime},
                                                   {"airplaneBestStrek", &S::airplaneBestStrek},
                                                   {"airplaneBestScore", &S::airplaneBestScore},
                                                   {"twinpeaksTotalWin", &S::twinpeaksTotalWin},
                                                   {"twinpeaksGamesLost", &S::twinpeaksGamesLost},
                                                   {"twinpeaksBestmove", &S::twinpeaksBestmove},
                                                   {"twinpeaksBestTime", &S::twinpeaksBestTime},
                                                   {"twinpeaksBestStrek", &S::twinpeaksBestStrek},
                                                   {"twinpeaksBestScore", &S::twinpeaksBestScore},
                                                   {"gridlockTotalWin", &S::gridlockTotalWin},
                                                   {"gridlockGamesLost", &S::gridlockGamesLost},
                                                   {"gridlockBestmove", &S::gridlockBestmove},
                                                   {"gridlockBestTime", &S::gridlockBestTime},
                                                   {"gridlockBestStrek", &S::gridlockBestStrek},
                                                   {"gridlockBestScore", &S::gridlockBestScore}}};
    return fields;
}

StatisticsLoader::StatisticsLoader(engine::Engine& engine, engine::SceneObject& panel)
    : panel_(panel), shown_(engine, panel, [this] { SetupValues(); }) {}

void StatisticsLoader::SetupValues() {
    // Both records are needed for the texts. If either is missing, the panel keeps its old texts
    // and the charts aren't drawn either.
    if (gameValues == nullptr || gameValuesImp == nullptr) return;
    // Runs before the texts are made, so that they and the charts come from the repaired record.
    StatisticsFigures::repair(*gameValues);
    const StatisticsFigures::Texts texts = StatisticsFigures::texts(*gameValues, *gameValuesImp);
    // The list of texts sets the bound, so it must not be longer than the table's 42 entries.
    // Index 8, for example, goes to tripeaksBestmove.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        panel::setText(this->*textFields()[i].field, texts[i]);
    }
    if (showCharts) showCharts();
}

// Runs at the end of the closing clip. Scrolling goes off here so that it is still off when the
// next opening clip plays.
void StatisticsLoader::StatisticsPopOffFromAnimator() {
    panel::hide(&panel_);
    panel::setScroll(StatisticsScrollRect, false);
}

void StatisticsLoader::StatisticsPanelAnimatorDisable() {
    panel::stopAnimator(&panel_);
    // Scrolling during the opening clip would fight the clip over the content's position.
    panel::setScroll(StatisticsScrollRect, true);
}
