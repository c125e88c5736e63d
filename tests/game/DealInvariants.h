#pragma once
// The controller's invariants during a deal, checked on a live run. Each check
// returns the first violation as a sentence, or an empty string.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "records/GameValues.h"
#include "rules/DealState.h"

inline std::string dealInvariantViolation(const gameManagerScript& gm) {
    const int n = gm.cardTurnCheck;
    if (std::string placement = gm.deal.placementProblem(); !placement.empty()) return placement;
    const int top = gm.deal.openPileTop();
    if (gm.lastCardVAlue != gm.cards[top]->cardValue()) return "lastCardVAlue is not the top";
    for (int p = 0; p < 52; ++p) {
        if (gm.cardPositionSave[p] != gm.cards[p]->cardValue()) {
            return "cardPositionSave differs at " + std::to_string(p);
        }
    }
    // OpenCardList: exactly the face-up layout cards still in the layout, each once, and
    // their buttons are the only enabled layout buttons.
    const auto& faces = gm.cardsFace[gm.gameTempValueSave.CardFrontValue].card;
    std::multiset<int> faceUp;
    for (int p = 0; p < n; ++p) {
        const cardPrefabScript& card = *gm.cards[p];
        const bool shown = card.object().image()->picture() == faces[card.cardValue()];
        const bool inLayout = gm.topCardsOpenStatus[p] == 0;
        if (shown && inLayout) faceUp.insert(card.cardValue());
        if (inLayout && card.button().enabled() != shown) {
            return "layout card " + std::to_string(p) + " button does not match its face";
        }
    }
    if (std::multiset<int>(gm.OpenCardList.begin(), gm.OpenCardList.end()) != faceUp) {
        return "OpenCardList is not the face-up layout cards";
    }
    // Only the stock's top takes clicks in the stock; on the open pile only the top shows.
    for (int p : gm.SideCardList) {
        const bool isTop = p == gm.SideCardList.back();
        if (gm.cards[p]->button().enabled() != isTop) {
            return "stock card " + std::to_string(p) + " button is wrong";
        }
    }
    std::vector<int> pile{51};
    pile.insert(pile.end(), gm.UndoList.begin(), gm.UndoList.end());
    for (int p : pile) {
        if (gm.cards[p]->object().activeSelf() != (p == top)) {
            return "open pile card " + std::to_string(p) + " visibility is wrong";
        }
    }
    return {};
}
