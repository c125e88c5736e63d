/*
 * Once a frame, gathers what has changed since it last spoke into one string: table moves or a new
 * deal first, then a loss, then panel texts, and the focused target only if nothing else was said.
 * Each source has its own memory of what was told (told_, lossShown_, panelTexts_, focus_), which
 * moves on as the news is collected, so a change is reported once. A non-empty result replaces
 * text_ and raises revision_, which is how a reader can notice the same words said again.
 */
#include "screens/TableAnnouncer.h"

#include <cctype>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Text.h"
#include "records/GameValues.h"
#include "rules/DealState.h"
#include "rules/LayoutCatalog.h"
#include "rules/MotionTracker.h"
#include "rules/TableWords.h"
#include "screens/AccessibleTargets.h"
#include "screens/KeyboardFocus.h"
#include "screens/popUpsHandler.h"

namespace {

// An empty side adds no space, so news can be built up from an empty string.
std::string joined(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + " " + b;
}

// A text as a sentence of its own: its lines run on, and a full stop ends it where it has
// none.
std::string asSentence(const std::string& text) {
    // Runs of whitespace shrink to one space and none is kept at either end: "Well \n done"
    // becomes "Well done.".
    std::string out;
    for (const char c : text) {
        // The cast matters because isspace is undefined for negative char values, which bytes
        // beyond ASCII can be.
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (!space) {
            out += c;
        } else if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // Only a closing letter or digit gets the full stop, so "You win!" stays as it is.
    if (!out.empty() && std::isalnum(static_cast<unsigned char>(out.back()))) out += '.';
    return out;
}

}  // namespace

// The frame callback holds this object's address and must not outlive it.
TableAnnouncer::~TableAnnouncer() {
    engine_.scheduler.removeUpdate(update_);
}

void TableAnnouncer::Start() {
    update_ = engine_.scheduler.addUpdate(nullptr, [this] { update(); });
}

void TableAnnouncer::update() {
    std::string said = tableNews();
    const bool lossShown = panels_.GameOVerPop && panels_.GameOVerPop->activeInHierarchy();
    // Only the frame on which the panel turns active counts; while it stays up nothing is added.
    if (lossShown && !lossShown_) said = joined(said, TableWords::lost());
    lossShown_ = lossShown;
    said = joined(said, panelNews());
    // A key that moves the focus says where it went; news from the table come first.
    const engine::SceneObject* focus = keyboard_.focused();
    if (focus != focus_) {
        // Remembered even when other news wins, so a focus move passed over here is not announced
        // late.
        focus_ = focus;
        if (focus != nullptr && said.empty()) said = targets_.labelOf(*focus);
    }
    if (said.empty()) return;
    text_ = said;
    ++revision_;
}

std::string TableAnnouncer::panelNews() {
    // Texts change only with the scene.
    if (engine_.scene.revision() == panelsRead_) return {};
    panelsRead_ = engine_.scene.revision();
    // Built afresh on each pass, so a text that disappears is forgotten and is told again when it
    // returns.
    std::map<const engine::Text*, std::string> shown;
    std::string news;
    for (const engine::SceneObject* panel : panels_.openPanels()) readPanel(*panel, shown, news);
    panelTexts_ = std::move(shown);
    return news;
}

void TableAnnouncer::readPanel(const engine::SceneObject& object,
                               std::map<const engine::Text*, std::string>& shown,
                               std::string& news) const {
    // Walks depth first, a text before those beneath it. Skipping an inactive object or a button
    // skips its whole subtree.
    for (const engine::SceneObject* child : object.children()) {
        // A button's caption is its name among the targets.
        if (!child->activeInHierarchy() || child->button() != nullptr) continue;
        const engine::Text* text = child->text();
        // A text faded to an alpha of 0.05 or less counts as not shown; once it rises above that
        // it is news.
        if (text && text->enabled() && !text->text().empty() && text->color().a > 0.05f) {
            shown[text] = text->text();
            const auto told = panelTexts_.find(text);
            if (told == panelTexts_.end() || told->second != text->text()) {
                news = joined(news, asSentence(text->text()));
            }
        }
        readPanel(*child, shown, news);
    }
}

std::string TableAnnouncer::tableNews() {
    const DealState::Lists& deal = deal_.lists();
    // While a deal is laid out there is nothing to say; its hand-over is news.
    if (deal.cardPositionSave.empty()) {
        // Clearing the memory leaves its order empty, so the next deal differs from it and is told
        // as new even if its cards lie as before.
        told_ = Told{};
        return {};
    }
    const int stock = static_cast<int>(deal.SideCardList.size());
    // While cards move, told_ stays untouched, so several quick moves are told together once the
    // table settles.
    if (!motion_.settled() ||
        (deal.UndoList == told_.pile && deal.OpenCardList == told_.faceUp && stock == told_.stock &&
         deal.lastCardVAlue == told_.top && deal.cardPositionSave == told_.order)) {
        return {};
    }
    Told now{deal.cardPositionSave, deal.UndoList, deal.OpenCardList, stock, deal.lastCardVAlue};
    std::string news;
    if (now.order != told_.order) {
        const layouts::LayoutData* layout = layouts::layoutByNumber(record_.layout);
        news = TableWords::dealOf(layout ? std::string(layout->name) : "A", deal.cardTurnCheck);
    } else {
        // The piles are compared from the bottom. From {3, 7, 9} to {3, 8} the common part is 1: 9
        // and 7 were taken back, then 8 was added.
        std::size_t common = 0;
        while (common < now.pile.size() && common < told_.pile.size() &&
               now.pile[common] == told_.pile[common]) {
            ++common;
        }
        std::vector<TableWords::Move> moves;
        using Kind = TableWords::Move::Kind;
        // Runs from the top down, the order in which undos lift the cards. The old pile's
        // positions can index the new order because the two orders are equal in this branch.
        for (std::size_t i = told_.pile.size(); i > common; --i) {
            moves.push_back({Kind::TookBack, now.order[told_.pile[i - 1]]});
        }
        for (std::size_t i = common; i < now.pile.size(); ++i) {
            const int position = now.pile[i];
            moves.push_back(
                {position < deal.cardTurnCheck ? Kind::Played : Kind::Drew, now.order[position]});
        }
        news = TableWords::moves(moves);
    }
    // `now` is spent after this move; what follows reads the deal itself.
    told_ = std::move(now);
    if (deal_.cleared()) return joined(news, TableWords::won());
    std::vector<int> playable;
    for (int position : deal_.playablePositions())
        playable.push_back(deal.cardPositionSave[position]);
    return joined(news, TableWords::offer({deal.lastCardVAlue, playable, stock}));
}
