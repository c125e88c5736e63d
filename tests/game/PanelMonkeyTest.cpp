// A monkey at the game: over many seeded runs from a fresh installation it presses
// whatever a player could press (the buttons of every open panel and of the bars, the
// cards, a tap beside the panels), the back key, and takes the focus away and back, at
// random moments. After every step the deal invariants hold once the table has come to
// rest, the settings panel never stands beside the other instance or one of its own
// sub-panels (unless a quick tap on a closing panel put it there), and every open panel can
// be left by touch.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "controller/gameManagerScript.h"
#include "game/DealInvariants.h"
#include "platform/Engine.h"
#include "screens/PanelObject.h"
#include "screens/popUpsHandler.h"
#include "support/GameHarness.h"

namespace {

// Longer than a flight, a shake and a delayed hide of a buried open-pile card.
constexpr double kSettle = 0.8;
// Longer than a panel's opening or closing clip.
constexpr double kClip = 0.35;

struct Exits {
    const char* panel;
    std::vector<const char*> ways;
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
    };
    return all;
}

bool wayOut(const engine::SceneObject& panel, const char* name) {
    const engine::SceneObject* way = panel.find(name);
    if (way == nullptr || !way->activeInHierarchy() || way->button() == nullptr) return false;
    const engine::Button& button = *way->button();
    return button.enabled() && button.interactable() && button.listenerCount() > 0;
}

class Monkey {
  public:
    explicit Monkey(std::uint32_t seed) : game_(seed), rng_(seed) {}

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
            check(!hurried);
            if (game_.app().localDevice()->quitRequested()) return;
        }
    }

    /// How often the table was whole to check, and how often an open panel was looked at.
    int dealChecks = 0;
    int panelChecks = 0;

  private:
    engine::Engine& engine() { return game_.app().engine(); }
    int uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }
    bool chance(int oneIn) { return uniform(1, oneIn) == 1; }

    // One thing a player does; says what, for the trace.
    std::string act() {
        const int kind = uniform(0, 19);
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
            // A tap at the screen's edge, where a panel's dimmed backdrop lies.
            engine().press({2, static_cast<float>(engine().scene.screenHeight()) / 2});
            return "tap beside";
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

    void check(bool settledPanels) {
        gameManagerScript& gm = game_.gm();
        if (gm.gameTempValueSave.saveValue == 1 && gm.cardPositionSave.size() == 52 &&
            gm.motion.settled() && gm.motion.count(MotionTracker::Motion::shake) == 0 &&
            sinceCard_ >= kSettle) {
            const std::string violation = dealInvariantViolation(gm);
            ASSERT_EQ(violation, "");
            ++dealChecks;
        }
        const popUpsHandler& h = *gm.popUpsHandlerScript;
        for (const Exits& e : exits()) {
            const engine::SceneObject* panel = engine().scene.find(e.panel);
            if (panel == nullptr || !panel->activeInHierarchy()) continue;
            bool leavable = false;
            for (const char* way : e.ways) leavable = leavable || wayOut(*panel, way);
            ++panelChecks;
            EXPECT_TRUE(leavable) << e.panel << " is up with no way out by touch";
        }
        const bool settings =
            panel::isActive(h.SettingsPopLandscape) || panel::isActive(h.SettingsPopPortrait);
        if (!settings && !anySubPanel()) together_ = false;
        if (!settledPanels || together_) return;
        EXPECT_FALSE(panel::isActive(h.SettingsPopLandscape) &&
                     panel::isActive(h.SettingsPopPortrait));
        for (const engine::SceneObject* sub : subPanels())
            EXPECT_FALSE(settings && panel::isActive(sub)) << "settings beside " << sub->name;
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
    double sinceCard_ = 0;
    bool together_ = false;
};

TEST(PanelMonkey, NothingTrapsThePlayerAndTheDealStaysWhole) {
    constexpr int kRuns = 20;
    int dealChecks = 0, panelChecks = 0;
    for (std::uint32_t seed = 1; seed <= kRuns; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Monkey monkey(seed);
        monkey.run(300);
        if (::testing::Test::HasFatalFailure()) return;
        dealChecks += monkey.dealChecks;
        panelChecks += monkey.panelChecks;
    }
    // The monkey played and went through the panels, rather than idling on one screen.
    EXPECT_GT(dealChecks, kRuns * 20);
    EXPECT_GT(panelChecks, kRuns * 100);
    std::printf("%d checks of the deal, %d of open panels\n", dealChecks, panelChecks);
}

}  // namespace
