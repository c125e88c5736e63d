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

inline std::string dealInvariantViolation(const gameManagerScript& gm) {
    const int n = gm.cardTurnCheck;
    // Every position is in exactly one place: the layout, the stock, the open pile.
    std::vector<int> where(52, 0);
    for (int p = 0; p < n; ++p) {
        if (gm.topCardsOpenStatus[p] == 0) ++where[p];
    }
    for (int p : gm.SideCardList) ++where[p];
    for (int p : gm.UndoList) ++where[p];
    ++where[51];
    for (int p = 0; p < 52; ++p) {
        if (where[p] != 1) {
            return "position " + std::to_string(p) + " is in " + std::to_string(where[p]) +
                   " places";
        }
    }
    // Played layout cards are exactly the layout positions on the open pile.
    std::set<int> played;
    for (int p : gm.UndoList) {
        if (p < n) played.insert(p);
    }
    int cleared = 0;
    for (int p = 0; p < n; ++p) {
        if ((gm.topCardsOpenStatus[p] == 1) != (played.count(p) == 1)) {
            return "status of " + std::to_string(p) + " does not match the open pile";
        }
        cleared += gm.topCardsOpenStatus[p];
    }
    if (gm.winCheckCounter != cleared) return "winCheckCounter is not the cleared count";
    const int top = gm.UndoList.empty() ? 51 : gm.UndoList.back();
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
