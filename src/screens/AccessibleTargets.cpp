/*
 * Builds the list of targets a screen reader mirrors and passes its presses back into the game.
 * refresh() takes the objects from FocusTargets::tabTargets(), words each through labelOf(),
 * measures it through rectOf(), and swaps the list in only when it differs from the last one. The
 * revision counts those swaps and ties a press() to the list it was made on.
 */
#include "screens/AccessibleTargets.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "controller/cardPrefabScript.h"
#include "platform/Engine.h"
#include "rules/DealState.h"
#include "rules/PlayRule.h"
#include "rules/TableWords.h"

namespace {

// The first caption shown inside `o` (a pill's "Label", an icon's caption).
const engine::Text* captionOf(const engine::SceneObject& o) {
    // Depth first: a child's own text wins over texts deeper inside it, and those over the next
    // sibling's. An inactive child is skipped with everything below it.
    for (const engine::SceneObject* child : o.children()) {
        if (!child->activeInHierarchy()) continue;
        if (const engine::Text* text = child->text(); text && !text->text().empty()) return text;
        if (const engine::Text* inner = captionOf(*child)) return inner;
    }
    return nullptr;
}

// "QuitYesButton" -> "Quit yes": an object's name as words, for a button with no caption.
std::string nameInWords(std::string name) {
    // Each suffix is tried once, in this order: "PlayFNButton" becomes "Play", but "PlayButtonFN"
    // loses only "FN" and reads "Play button". A name that is nothing but a suffix is kept, so the
    // words do not end up empty.
    for (const char* suffix : {"Button", "FN"}) {
        const std::string s = suffix;
        if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0) {
            name.erase(name.size() - s.size());
        }
    }
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (std::isupper(c) && i > 0) words += ' ';
        words += static_cast<char>(words.empty() ? std::toupper(c) : std::tolower(c));
    }
    return words;
}

}  // namespace

std::string AccessibleTargets::labelOf(const engine::SceneObject& target) const {
    for (std::size_t p = 0; p < cards_.size(); ++p) {
        if (&cards_[p]->object() != &target) continue;
        // Positions from cardTurnCheck on are not layout cards; they are spoken as a draw, without
        // giving away the card's value.
        if (static_cast<int>(p) >= deal_.lists().cardTurnCheck) {
            const std::size_t stock = deal_.lists().SideCardList.size();
            return "Draw from the stock, " + std::to_string(stock) +
                   (stock == 1 ? " card" : " cards");
        }
        const int value = cards_[p]->cardValue();
        const bool plays =
            PlayRule::playableRank(value, deal_.lists().lastCardVAlue) != PlayRule::kNotPlayable;
        return TableWords::cardName(value) + (plays ? ", plays" : "");
    }
    if (const engine::Text* caption = captionOf(target)) return caption->text();
    if (const engine::Button* button = target.button(); button && !button->spokenName().empty()) {
        return button->spokenName();
    }
    return nameInWords(target.name);
}

AccessibleTargets::PixelRect AccessibleTargets::rectOf(const engine::SceneObject& target) const {
    const engine::Vec2 half = target.size() * 0.5f;
    const engine::LocalRect area = target.button() ? target.button()->pressArea(target.size())
                                                   : engine::LocalRect{{-half.x, -half.y}, half};
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    // On a turned object two opposite corners would not span its screen bounds, so all four are
    // measured.
    for (const engine::Vec2 corner : {area.min, area.max, engine::Vec2{area.min.x, area.max.y},
                                      engine::Vec2{area.max.x, area.min.y}}) {
        const engine::Vec2 screen = engine_.scene.worldToScreen(target.localToWorld(corner));
        left = std::min(left, screen.x);
        right = std::max(right, screen.x);
        bottom = std::min(bottom, screen.y);
        top = std::max(top, screen.y);
    }
    // Whole pixels: a rectangle that moves by a fraction is the same target to a reader.
    const int x = static_cast<int>(std::lround(left)), y = static_cast<int>(std::lround(bottom));
    // The size comes from the rounded edges: 10.4 to 20.6 gives left 10 and width 11, where
    // rounding the width itself would give 10.
    return {x, y, static_cast<int>(std::lround(right)) - x, static_cast<int>(std::lround(top)) - y};
}

bool AccessibleTargets::refresh() {
    if (engine_.scene.revision() == sceneRevision_) return false;
    sceneRevision_ = engine_.scene.revision();
    std::vector<Target> now;
    for (engine::SceneObject* o : targets_.tabTargets()) {
        now.push_back({o, labelOf(*o), rectOf(*o)});
    }
    if (now == list_) return false;
    list_ = std::move(now);
    ++revision_;
    return true;
}

bool AccessibleTargets::press(std::uint64_t revision, std::size_t index) {
    // An equal revision means list_ has not been replaced since the caller read it, so the index
    // still names the same target.
    if (revision != revision_ || index >= list_.size()) return false;
    return engine_.pressObject(*list_[index].object);
}
