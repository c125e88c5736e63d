// A monkey at the game: over many seeded runs from a fresh installation it presses
// whatever a player could press (the buttons of every open screen and of the bars, the
// cards, a tap beside the panels), the keys, the back key, and takes the focus away and
// back, at random moments. After every step the deal invariants hold once the table has
// come to rest, the settings panel never stands beside the other instance or one of its own
// sub-panels (unless a quick tap on a closing panel put it there), no two of the screens
// that end a deal stand together, and every open screen can be left by touch. A second
// monkey plays with adverts, celebrations and the rate prompt at every animation speed and
// often follows the solver's winning line, so that deals are won; every deal that reached
// its win or lose screen is counted once in the statistics, and after every run the game
// still deals and plays.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "controller/DealPicker.h"
#include "controller/gameManagerScript.h"
#include "game/DealInvariants.h"
#include "platform/Engine.h"
#include "platform/KeyPress.h"
#include "records/LayoutStatistics.h"
#include "rules/DealSolver.h"
#include "scene/GameApp.h"
#include "screens/AnimationSpeed.h"
#include "screens/PanelObject.h"
#include "screens/popUpsHandler.h"
#include "support/GameHarness.h"

namespace {

// Longer than a flight, a shake and a delayed hide of a buried open-pile card.
constexpr double kSettle = 0.8;
// Longer than a panel's opening or closing clip.
constexpr double kClip = 0.35;
// The house advert's close button comes after its countdown of 3 s.
constexpr double kAdvertGrace = 3.5;

struct Exits {
    const char* panel;
    std::vector<const char*> ways;
    /// Seconds the screen may stand with no way out before one appears (an advert's
    /// countdown).
    double grace = 0;
};

// The buttons that take each panel away (the others, such as tabs and switches, do not).
const std::vector<Exits>& exits() {
    static const std::vector<Exits> all{
        {"YouWinPop", {"YouWinCloseButton", "YouWinRestartButton", "YouWinReplayButton"}},
        {"GameOVerPop", {"YouLoseCloseButton", "YouLoseRestartButton", "YouLoseReplayButton"}},
        {"SettingsPopLandscape", {"SettingsDone", "SettingsClose"}},
        {"SettingsPopPortrait", {"SettingsDone", "SettingsClose"}},
        {"ThemesPanelLandscape", {"ThemePanelClose", "ThemePanelButton", "DoneButton"}},
        {"ThemesPanelPortrait", {"ThemePanelClose", "ThemePanelButton", "DoneButton"}},
        {"StatisticsPop", {"StatisticsCloseButton", "StatisticsDoneButton"}},
        {"LayoutsPop", {"LayoutCloseButton", "LayoutDoneButton"}},
        {"HowToPlayPop", {"HowToPlayClose", "HowToPlayPanelButton"}},
        {"QuitPop", {"QuitNoButton", "QuitCloseButton"}},
        {"NewGamePop", {"closeButton", "NewDealButton"}},
        {"PreviewPanelLandscape", {"SetButton", "CancelButton"}},
        {"PreviewPanelPortrait", {"SetButton", "CancelButton"}},
        {"DealNumberPop", {"DealNumberClose"}},
        {"RateUsPop", {"LaterButton", "closeButton"}},
        {"HouseAdvert", {"HouseAdvertClose"}, kAdvertGrace},
        {"LeaderboardPanel", {"LeaderboardDone", "LeaderboardClose", "LeaderboardBackdrop"}},
        {"UpdatePrompt", {"UpdateLaterButton", "UpdateNowButton"}},
        {"CastleAnimation", {"CastleClose"}},
        {"CrownAnimation", {"CrownClose"}},
        {"ShieldAnimation", {"ShieldClose"}},
        {"SmileyAnimation", {"SmileyClose"}},
        {"StarAnimation", {"StarClose"}},
        {"SwordAnimation", {"SwordClose"}},
    };
    return all;
}

// The screens that end a deal or stand in front of its end: one at a time.
const std::vector<const char*>& endScreens() {
    static const std::vector<const char*> all{
        "YouWinPop",      "GameOVerPop",     "RateUsPop",       "HouseAdvert",   "CastleAnimation",
        "CrownAnimation", "ShieldAnimation", "SmileyAnimation", "StarAnimation", "SwordAnimation"};
    return all;
}

const std::vector<engine::KeyPress>& keys() {
    static const std::vector<engine::KeyPress> all = [] {
        std::vector<engine::KeyPress> made;
        for (const char* name : {"Left", "Right", "Up", "Down", "Enter", "Tab", "Shift+Tab", "D",
                                 "U", "H", "N", "Escape"})
            made.push_back(*engine::keyFromName(name));
        return made;
    }();
    return all;
}

bool wayOut(const engine::SceneObject& panel, const char* name) {
    const engine::SceneObject* way = panel.find(name);
    if (way == nullptr || !way->activeInHierarchy() || way->button() == nullptr) return false;
    const engine::Button& button = *way->button();
    return button.enabled() && button.interactable() && button.listenerCount() > 0;
}

// What a run of the monkey has on besides the game's defaults.
struct Play {
    GameDriver::SettingValues settings;
    std::optional<AnimationSpeed::Speed> speed;
    bool celebrations = false;
    bool winnableOnly = false;
    /// Mostly, at rest on a winnable table, the next move of a winning line.
    bool followSolver = false;
    /// The house network now and then fails its loads.
    bool flakyAdverts = false;
    /// An update manifest the store offers at start-up.
    std::string manifest;
};

/// What the runs saw, summed.
struct Seen {
    int dealChecks = 0;
    int panelChecks = 0;
    int wins = 0;
    int losses = 0;
    int celebrations = 0;
    int ratePrompts = 0;
    int adverts = 0;
    int keys = 0;

    void add(const Seen& o) {
        dealChecks += o.dealChecks;
        panelChecks += o.panelChecks;
        wins += o.wins;
        losses += o.losses;
        celebrations += o.celebrations;
        ratePrompts += o.ratePrompts;
        adverts += o.adverts;
        keys += o.keys;
    }
};

class Monkey {
  public:
    explicit Monkey(std::uint32_t seed, const Play& play = {})
        : game_(seed, play.settings), rng_(seed), play_(play) {
        if (!play.manifest.empty()) {
            const std::string manifest = (game_.dataDir() / "manifest.json").string();
            std::ofstream(manifest) << play.manifest;
            GameDriver::SettingValues settings = play.settings;
            settings.push_back({"update.manifest", manifest});
            game_.restartWith(settings);
            game_.waitForSplash();
        }
        gameManagerScript& gm = game_.gm();
        if (play.celebrations) gm.gameTempValueSave.EndAnimation = true;
        if (play.winnableOnly) gm.dealPicker.setWinnableOnly(true);
        if (play.speed) game_.app().scene().panels().settings.speed->setSpeed(*play.speed);
        recordedAtStart_ = recordedOutcomes();
    }

    void run(int steps) {
        for (int step = 0; step < steps && !::testing::Test::HasFatalFailure(); ++step) {
            const std::string what = act();
            SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
            // Mostly the player waits for the panels to settle; now and then the next
            // press comes within a frame or two.
            const bool hurried = chance(4);
            const double wait =
                hurried ? GameHarness::kFrameStep * uniform(1, 3) : kClip + 0.05 * uniform(0, 10);
            game_.advance(wait);
            sinceCard_ += wait;
            check(!hurried, wait);
            if (quit()) return;
        }
    }

    /// The end of a run: the player lets every show end, leaves every screen, and the
    /// game still deals and plays; every deal that reached its end screen was recorded once.
    void finish() {
        if (quit() || ::testing::Test::HasFatalFailure()) return;
        engine().application.setFocus(true);
        game_.advance(30);
        check(true, 30);
        leaveEveryScreen();
        if (quit()) return;
        EXPECT_EQ(recordedOutcomes() - recordedAtStart_, seen.wins + seen.losses)
            << "wins and losses recorded against deals that reached their end";
        ASSERT_NO_THROW(game_.dealNew());
        gameManagerScript& gm = game_.gm();
        ASSERT_EQ(gm.gameTempValueSave.saveValue, 1) << "no deal was laid out";
        const int drawn = gm.SideCardList.back();
        ASSERT_TRUE(game_.clickCard(drawn));
        game_.advance(kSettle);
        EXPECT_EQ(gm.lastCardVAlue, gm.cards[drawn]->cardValue()) << "the draw did not land";
        EXPECT_EQ(dealInvariantViolation(gm), "");
    }

    Seen seen;

  private:
    engine::Engine& engine() { return game_.app().engine(); }
    int uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }
    bool chance(int oneIn) { return uniform(1, oneIn) == 1; }
    bool quit() { return game_.app().localDevice()->quitRequested(); }

    // One thing a player does; says what, for the trace.
    std::string act() {
        if (play_.flakyAdverts && chance(8)) {
            bool& fail = game_.app().adNetwork().behaviour.failLoads;
            fail = !fail;
        }
        if (play_.followSolver && !chance(6)) {
            if (std::optional<int> move = solverMove()) return pressCard(*move, "solver ");
        }
        const int kind = uniform(0, 21);
        if (kind == 0) {
            engine().input.pressBack();
            return "back";
        }
        if (kind == 1) {
            const bool focus = !engine().application.hasFocus();
            engine().application.setFocus(focus);
            return focus ? "focus on" : "focus off";
        }
        if (kind == 2) {
            // A tap at the screen's edge, where a panel's dimmed backdrop lies; on a closing
            // panel's backdrop it is a quick second tap too (see below).
            const engine::Vec2 edge{2, static_cast<float>(engine().scene.screenHeight()) / 2};
            const engine::SceneObject* hit = engine().input.hitTest(edge);
            if (hit && onClosingPanel(*hit)) together_ = true;
            engine().press(edge);
            return "tap beside";
        }
        if (kind == 3) {
            const engine::KeyPress& key = keys()[uniform(0, static_cast<int>(keys().size()) - 1)];
            engine().input.pressKey(key);
            ++seen.keys;
            // Whatever a key plays finishes before the next look at the table.
            sinceCard_ = 0;
            return "key " + engine::keyName(key);
        }
        // Anything a player could press now, Yes on the quit panel aside (it ends the run).
        std::vector<engine::SceneObject*> pressable;
        for (engine::SceneObject* object : engine().scene.drawOrder()) {
            if (object->button() && object->name != "QuitYesButton" &&
                engine().input.canPress(*object))
                pressable.push_back(object);
        }
        if (pressable.empty()) return "nothing to press";
        // Half the time the press goes to an open panel, so the panels are explored deeply
        // and not only the bars and the table, which are always there.
        std::vector<engine::SceneObject*> onPanels;
        const engine::SceneObject* popups = engine().scene.find("popUpCanvas");
        for (engine::SceneObject* object : pressable) {
            for (const engine::SceneObject* a = object; a; a = a->parent())
                if (a == popups) onPanels.push_back(object);
        }
        const std::vector<engine::SceneObject*>& from =
            !onPanels.empty() && chance(2) ? onPanels : pressable;
        engine::SceneObject& target = *from[uniform(0, static_cast<int>(from.size()) - 1)];
        const std::string name = target.name;
        const bool card = target.parent() == game_.gm().CardParent;
        // A panel's buttons still take presses while its closing clip plays (a quick
        // second tap), so the theme panel's Preview can bring up its preview as the
        // settings panel comes back. From then until both are gone, the settings panel and
        // a sub-panel may stand together.
        if (onClosingPanel(target)) together_ = true;
        if (card) sinceCard_ = 0;
        EXPECT_TRUE(engine().pressObject(target)) << name;
        if (card) {
            // A card's motions finish before the next look at the table.
            game_.advance(kSettle);
        }
        return "press " + name;
    }

    std::string pressCard(int position, const std::string& why) {
        sinceCard_ = 0;
        EXPECT_TRUE(game_.clickCard(position)) << why << position;
        // Now and then the player goes on while the card still flies.
        if (!chance(3)) game_.advance(kSettle);
        return "press " + why + "card " + std::to_string(position);
    }

    // The table of the deal in play as the solver sees it, once it is at rest.
    std::optional<SolverTable> tableAtRest() {
        const gameManagerScript& gm = game_.gm();
        if (gm.gameTempValueSave.saveValue != 1 || gm.cardPositionSave.size() != 52 ||
            !gm.motion.settled() || gm.motion.count(MotionTracker::Motion::shake) > 0)
            return std::nullopt;
        SolverTable table;
        table.layout = gm.gameTempValueSave.layout;
        for (int p = 0; p < 52; ++p) table.values[p] = gm.cardPositionSave[p];
        for (int p = 0; p < gm.cardTurnCheck; ++p)
            if (gm.topCardsOpenStatus[p] == 1) table.cleared |= 1u << p;
        table.stockLeft = static_cast<int>(gm.SideCardList.size());
        table.topValue = gm.lastCardVAlue;
        if (!table.problem().empty()) return std::nullopt;
        return table;
    }

    // The next move of a winning line from the table at rest (a draw when there is none),
    // if the card takes a press now. The line is kept while the table goes the way it said.
    std::optional<int> solverMove() {
        const std::optional<SolverTable> table = tableAtRest();
        if (!table) return std::nullopt;
        if (!expected_ || !(*expected_ == *table) || line_.empty()) {
            const Solution solution = solver_.solve(*table);
            line_ = solution.line;
            // A table that cannot be won is drawn out to its loss.
            if (solution.verdict != Verdict::Winnable) line_ = stockTop();
            if (line_.empty()) return std::nullopt;
        }
        const int move = line_.front();
        if (!engine().input.canPress(game_.card(move).object())) return std::nullopt;
        line_.erase(line_.begin());
        SolverTable after = *table;
        if (move < game_.gm().cardTurnCheck) {
            after.cleared |= 1u << move;
        } else {
            --after.stockLeft;
        }
        after.topValue = after.values[move];
        expected_ = after;
        return move;
    }

    std::vector<int> stockTop() {
        const std::vector<int>& stock = game_.gm().SideCardList;
        if (stock.empty()) return {};
        return {stock.back()};
    }

    // Wins and losses over all six layouts in the records.
    int recordedOutcomes() {
        gameManagerScript& gm = game_.gm();
        int total = 0;
        for (int layout = 0; layout < 6; ++layout) {
            if (auto stats =
                    LayoutStatistics::of(layout, gm.gameTempValueSave, gm.gameTempValuesImp))
                total += *stats->wins + *stats->losses;
        }
        return total;
    }

    // Presses a way out of every open screen (the New Game popup aside: the next deal
    // starts from it), the one in front first, until none is left.
    void leaveEveryScreen() {
        for (int round = 0; round < 40; ++round) {
            bool open = false;
            for (const Exits& e : exits()) {
                engine::SceneObject* panel = engine().scene.find(e.panel);
                if (panel == nullptr || !panel->activeInHierarchy() ||
                    std::string(e.panel) == "NewGamePop")
                    continue;
                open = true;
                for (const char* way : e.ways) {
                    engine::SceneObject* button = panel->find(way);
                    if (wayOut(*panel, way) && engine().input.canPress(*button)) {
                        engine().pressObject(*button);
                        break;
                    }
                }
            }
            if (!open) return;
            game_.advance(1);
            check(true, 1);
        }
        ADD_FAILURE() << "the screens could not all be left";
    }

    void check(bool settledPanels, double waited) {
        gameManagerScript& gm = game_.gm();
        if (gm.gameTempValueSave.saveValue == 1 && gm.cardPositionSave.size() == 52 &&
            gm.motion.settled() && gm.motion.count(MotionTracker::Motion::shake) == 0 &&
            sinceCard_ >= kSettle) {
            const std::string violation = dealInvariantViolation(gm);
            ASSERT_EQ(violation, "");
            ++seen.dealChecks;
        }
        noteDealEnds();
        const popUpsHandler& h = *gm.popUpsHandlerScript;
        const bool focused = engine().application.hasFocus();
        for (const Exits& e : exits()) {
            const engine::SceneObject* panel = engine().scene.find(e.panel);
            double& stuck = stuck_[e.panel];
            if (panel == nullptr || !panel->activeInHierarchy()) {
                stuck = 0;
                continue;
            }
            bool leavable = false;
            for (const char* way : e.ways) leavable = leavable || wayOut(*panel, way);
            ++seen.panelChecks;
            // Time stands still for a countdown while the game is away.
            stuck = leavable ? 0 : stuck + (focused ? waited : 0);
            EXPECT_TRUE(leavable || (e.grace > 0 && stuck <= e.grace))
                << e.panel << " is up with no way out by touch";
        }
        const bool settings =
            panel::isActive(h.SettingsPopLandscape) || panel::isActive(h.SettingsPopPortrait);
        if (!settings && !anySubPanel()) together_ = false;
        if (!settledPanels) return;
        std::string up;
        for (const char* name : endScreens()) {
            if (!game_.active(name)) continue;
            EXPECT_EQ(up, "") << name << " stands beside " << up;
            up = name;
        }
        if (together_) return;
        EXPECT_FALSE(panel::isActive(h.SettingsPopLandscape) &&
                     panel::isActive(h.SettingsPopPortrait));
        for (const engine::SceneObject* sub : subPanels())
            EXPECT_FALSE(settings && panel::isActive(sub)) << "settings beside " << sub->name;
    }

    // Counts each deal that reached its end screen once, and the shows on the way.
    void noteDealEnds() {
        if (game_.gm().gameTempValueSave.saveValue == 1) endSeen_ = false;
        const bool won = game_.active("YouWinPop") || game_.active("RateUsPop");
        if (!endSeen_ && (won || game_.active("GameOVerPop"))) {
            endSeen_ = true;
            ++(won ? seen.wins : seen.losses);
        }
        const bool celebrating = game_.gm().EndAnimationManagerSCript->isPlaying();
        if (celebrating && !celebrating_) ++seen.celebrations;
        celebrating_ = celebrating;
        const bool rating = game_.active("RateUsPop");
        if (rating && !rating_) ++seen.ratePrompts;
        rating_ = rating;
        const bool advert = game_.active("HouseAdvert");
        if (advert && !advert_) ++seen.adverts;
        advert_ = advert;
    }

    // The panels the settings panel swaps itself for (and the theme panel's preview); the
    // first-time help opens the how-to-play panel over whatever is up, so it counts only
    // when it was not that.
    std::vector<const engine::SceneObject*> subPanels() {
        const popUpsHandler& h = *game_.gm().popUpsHandlerScript;
        std::vector<const engine::SceneObject*> all{h.ThemesPanelLandscape, h.ThemesPanelPortrait,
                                                    h.StatisticsPop, h.LayoutsPop};
        if (!gameManagerScript::isHowToPlayFtue) all.push_back(h.HowToPlayPop);
        // The theme panel's previews stand in for it while shown.
        for (const char* name : {"PreviewPanelLandscape", "PreviewPanelPortrait"})
            if (const engine::SceneObject* preview = game_.app().engine().scene.find(name))
                all.push_back(preview);
        return all;
    }
    // Whether `object` lies on a panel that is playing its closing clip.
    bool onClosingPanel(const engine::SceneObject& object) {
        for (const engine::SceneObject* a = &object; a; a = a->parent()) {
            const engine::Animator* animator = a->animator();
            if (animator == nullptr || !animator->enabled || !animator->isPlaying()) continue;
            const std::string& clip = animator->currentClip();
            if (clip.size() > 3 && clip.compare(clip.size() - 3, 3, "Off") == 0) return true;
        }
        return false;
    }
    bool anySubPanel() {
        for (const engine::SceneObject* sub : subPanels())
            if (panel::isActive(sub)) return true;
        return false;
    }

    GameHarness game_;
    std::mt19937 rng_;
    Play play_;
    double sinceCard_ = 0;
    bool together_ = false;
    std::map<std::string, double> stuck_;
    int recordedAtStart_ = 0;
    bool endSeen_ = false;
    bool celebrating_ = false;
    bool rating_ = false;
    bool advert_ = false;
    DealSolver solver_;
    std::vector<int> line_;
    std::optional<SolverTable> expected_;
};

TEST(PanelMonkey, NothingTrapsThePlayerAndTheDealStaysWhole) {
    constexpr int kRuns = 20;
    Seen seen;
    for (std::uint32_t seed = 1; seed <= kRuns; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Monkey monkey(seed);
        monkey.run(300);
        if (::testing::Test::HasFatalFailure()) return;
        seen.add(monkey.seen);
    }
    // The monkey played and went through the panels, rather than idling on one screen.
    EXPECT_GT(seen.dealChecks, kRuns * 20);
    EXPECT_GT(seen.panelChecks, kRuns * 100);
    std::printf("%d checks of the deal, %d of open panels\n", seen.dealChecks, seen.panelChecks);
}

// With adverts every second deal (loading quickly, now and then failing), celebrations on,
// the rate prompt every second win and an update offered at start-up, at each animation
// speed; the monkey often follows a winning line, so deals are won as well as lost.
TEST(PanelMonkey, WinsAdvertsAndPromptsAtEverySpeedTrapNobodyAndCountOnce) {
    constexpr int kRuns = 12;
    const AnimationSpeed::Speed speeds[] = {
        AnimationSpeed::Speed::Normal, AnimationSpeed::Speed::Fast, AnimationSpeed::Speed::Instant};
    Seen seen;
    for (std::uint32_t seed = 1; seed <= kRuns; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play play;
        play.settings = {{"AdInterval", "2"}, {"rateUsInterval", "2"}, {"ads.loadSeconds", "0.5"}};
        play.speed = speeds[seed % 3];
        play.celebrations = true;
        play.winnableOnly = seed % 2 == 0;
        play.followSolver = true;
        play.flakyAdverts = true;
        if (seed % 4 == 1) play.manifest = R"({"version": "9.0.0", "immediate": true})";
        Monkey monkey(seed, play);
        monkey.run(400);
        monkey.finish();
        if (::testing::Test::HasFatalFailure()) return;
        seen.add(monkey.seen);
    }
    EXPECT_GT(seen.wins, kRuns);
    EXPECT_GT(seen.losses, 0);
    EXPECT_GT(seen.celebrations, 0);
    EXPECT_GT(seen.ratePrompts, 0);
    EXPECT_GT(seen.adverts, 0);
    std::printf("%d wins, %d losses, %d celebrations, %d rate prompts, %d adverts, %d keys\n",
                seen.wins, seen.losses, seen.celebrations, seen.ratePrompts, seen.adverts,
                seen.keys);
}

}  // namespace
