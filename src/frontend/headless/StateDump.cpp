/*
 * Builds one JSON snapshot of a running game by reading the controller, the scene's services, the
 * keyboard focus and the accessibility targets. The helpers each produce one nested value, and
 * StateDump::of puts them beside the controller's own fields. The screen geometry comes from
 * ScreenRects and the two records from RecordJson. Nothing is kept between calls, so every dump
 * reads the state afresh.
 */
#include "frontend/headless/StateDump.h"

#include "frontend/headless/ScreenRects.h"

#include "aids/timerScript.h"
#include "controller/DealPicker.h"
#include "controller/WinCelebrations.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "platform/Engine.h"
#include "records/RecordJson.h"
#include "scene/GameApp.h"
#include "screens/AccessibleTargets.h"
#include "screens/KeyboardFocus.h"
#include "screens/TableAnnouncer.h"
#include "screens/popUpsHandler.h"

namespace headless {

namespace {

// The order is fixed by the code: open panels, the win animation, celebrations, then the services'
// screens. Without a pop-ups handler the array is empty and none of the later sources is looked
// at.
nlohmann::json activePanels(const scene::GameApp& app) {
    const gameManagerScript& gm = app.controller();
    nlohmann::json names = nlohmann::json::array();
    const popUpsHandler* panels = gm.popUpsHandlerScript;
    if (panels == nullptr) return names;
    for (const engine::SceneObject* panel : panels->openPanels()) names.push_back(panel->name);
    if (gm.WinAnimationClear && gm.WinAnimationClear->activeInHierarchy())
        names.push_back(gm.WinAnimationClear->name);
    if (const WinCelebrations* celebrations = gm.EndAnimationManagerSCript) {
        for (const engine::SceneObject* celebration : celebrations->celebrationObjects()) {
            // The list holds celebrations that are not running too, so each is tested before its
            // name goes in.
            if (celebration->activeInHierarchy()) names.push_back(celebration->name);
        }
    }
    // The SDK stand-ins' screens in front of the game.
    const scene::Services& services = app.scene().services();
    // These three are followed without a null test, so the services must already hold them when a
    // dump is taken.
    if (services.houseAdvert->showing()) names.push_back("HouseAdvert");
    if (services.leaderboard->showing()) names.push_back("LeaderboardPanel");
    if (services.updatePrompt->showing()) names.push_back("UpdatePrompt");
    return names;
}

// The keyboard's focus: its object's name and, for a card, its position; null while no
// focus shows.
nlohmann::json keyFocus(const scene::GameApp& app) {
    const engine::SceneObject* focused = app.scene().keyboard().focused();
    if (focused == nullptr) return nullptr;
    // The card member starts as null and stays so for a focused button; the loop below replaces it
    // only when the focus is a card.
    nlohmann::json focus{{"name", focused->name}, {"card", nullptr}};
    const std::vector<cardPrefabScript*>& cards = app.controller().cards;
    for (std::size_t p = 0; p < cards.size(); ++p) {
        // Cards are matched by the address of their object, not by name, and the number written is
        // the index in the controller's list, from 0.
        if (&cards[p]->object() == focused) focus["card"] = p;
    }
    return focus;
}

// What a screen reader is offered: the latest announcement and the targets' words.
nlohmann::json spoken(const scene::GameApp& app) {
    nlohmann::json targets = nlohmann::json::array();
    AccessibleTargets& offered = app.scene().accessibleTargets();
    // Must come before list() is read, so that the labels fit the table as it is now. It works
    // through a non-const reference, so a dump does touch the targets although the app is const.
    offered.refresh();
    for (const AccessibleTargets::Target& t : offered.list()) {
        targets.push_back(t.label);
    }
    return {{"announcement", app.scene().announcer().text()}, {"targets", targets}};
}

}  // namespace

nlohmann::json StateDump::of(const scene::GameApp& app) {
    const gameManagerScript& gm = app.controller();
    nlohmann::json enabled = nlohmann::json::array();
    for (std::size_t p = 0; p < gm.cards.size(); ++p) {
        // Indices go in ascending order: with only cards 0 and 3 enabled the array is [0, 3].
        if (gm.cards[p]->button().enabled()) enabled.push_back(p);
    }
    // A deal without a number is written as null, which keeps it apart from a deal numbered 0.
    const std::optional<std::uint32_t> number = gm.dealPicker.current();
    // The timer and move scripts are followed unchecked, so both must be set by now. Each record
    // is written as text and parsed again, so that it nests as an object and not as a quoted
    // string. The JSON object sorts its members by name, so their order here does not show in the
    // output.
    nlohmann::json state{
        {"layout", gm.gameTempValueSave.layout},
        {"dealNumber", number ? nlohmann::json(*number) : nlohmann::json(nullptr)},
        {"cardTurnCheck", gm.cardTurnCheck},
        {"SideCardList", gm.SideCardList},
        {"OpenCardList", gm.OpenCardList},
        {"UndoList", gm.UndoList},
        {"topCardsOpenStatus", gm.topCardsOpenStatus},
        {"cardPositionSave", gm.cardPositionSave},
        {"ReplayList", gm.ReplayList},
        {"lastCardVAlue", gm.lastCardVAlue},
        {"winCheckCounter", gm.winCheckCounter},
        {"score", gm.gameTempValueSave.TripeaksScore},
        {"clock", gm.timerScriptReference->getTime()},
        {"moves", gm.moveScriptReference->MoveCounter},
        {"enabledCards", enabled},
        {"activePanels", activePanels(app)},
        {"keyFocus", keyFocus(app)},
        {"spoken", spoken(app)},
        {"time", app.engine().clock.time()},
        {"GameValues", nlohmann::json::parse(RecordJson::write(gm.gameTempValueSave))},
        {"GameValuesImp", nlohmann::json::parse(RecordJson::write(gm.gameTempValuesImp))},
        {"screen", ScreenRects::json(app.engine(), gm)},
    };
    return state;
}

}  // namespace headless
