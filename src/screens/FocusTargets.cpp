#include "screens/FocusTargets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "controller/cardPrefabScript.h"
#include "platform/Engine.h"
#include "rules/DealState.h"
#include "screens/popUpsHandler.h"

namespace {

// A button whose rectangle covers this share of the scene is a cover (a panel's dimmed
// backdrop, the bare table), not something to put the focus on.
constexpr float kCoverShare = 0.5f;
// Rows of the reading order: centres this many pixels apart in height count as one row.
constexpr float kRowPixels = 24;
// How much a step sideways counts against a target, next to a step in the arrow's way.
constexpr float kSidewaysWeight = 2;

engine::Vec2 screenSize(const engine::Scene& scene, const engine::SceneObject& o) {
    const engine::Vec2 scale = o.worldScale();
    const engine::Vec2 size = o.size();
    return {std::abs(size.x * scale.x) * scene.pixelsPerUnit(),
            std::abs(size.y * scale.y) * scene.pixelsPerUnit()};
}

bool clickable(const engine::SceneObject& o) {
    const engine::Button* b = o.button();
    return b && o.activeInHierarchy() && b->enabled() && b->interactable();
}

const engine::SceneObject* scrollViewAbove(const engine::SceneObject& o) {
    for (const engine::SceneObject* a = o.parent(); a; a = a->parent()) {
        if (a->scrollView()) return a;
    }
    return nullptr;
}

}  // namespace

bool FocusTargets::panelMode() const {
    return panels_.panelOpen(true);
}

engine::SceneObject* FocusTargets::stockTop() const {
    const std::vector<int>& stock = deal_.lists().SideCardList;
    if (stock.empty()) return nullptr;
    const int top = stock.back();
    if (top < 0 || top >= static_cast<int>(cards_.size())) return nullptr;
    engine::SceneObject& card = cards_[top]->object();
    return card.activeInHierarchy() ? &card : nullptr;
}

std::vector<engine::SceneObject*> FocusTargets::tableCards() const {
    std::vector<engine::SceneObject*> cards;
    const DealState::Lists& deal = deal_.lists();
    const std::vector<int>& open = deal.OpenCardList;
    const std::vector<int>& played = deal.topCardsOpenStatus;
    const int layoutCards = std::min<int>(deal.cardTurnCheck, cards_.size());
    for (int position = 0; position < layoutCards; ++position) {
        const cardPrefabScript& card = *cards_[position];
        const bool inPlay = position >= static_cast<int>(played.size()) || played[position] == 0;
        const bool faceUp = std::find(open.begin(), open.end(), card.cardValue()) != open.end();
        if (inPlay && faceUp && card.object().activeInHierarchy()) {
            cards.push_back(&card.object());
        }
    }
    if (engine::SceneObject* top = stockTop()) cards.push_back(top);
    return cards;
}

bool FocusTargets::reachable(const engine::SceneObject& button) const {
    if (engine_.input.canPress(button)) return true;
    // A button scrolled out of its list can still take the focus, which scrolls it into
    // view, as long as the list itself can be touched.
    const engine::SceneObject* view = scrollViewAbove(button);
    if (view == nullptr || !clickable(button)) return false;
    const engine::Vec2 centre = engine_.scene.worldToScreen(view->worldPosition());
    const engine::SceneObject* hit = engine_.input.hitTest(centre);
    return hit != nullptr && (hit == view || hit->isDescendantOf(*view));
}

std::vector<engine::SceneObject*> FocusTargets::buttons() const {
    std::set<const engine::SceneObject*> cards;
    for (const cardPrefabScript* card : cards_) cards.insert(&card->object());
    const engine::ScreenRect area = engine_.scene.sceneArea();
    const float coverArea = area.width * area.height * kCoverShare;
    std::vector<engine::SceneObject*> found;
    for (engine::SceneObject* o : engine_.scene.drawOrder()) {
        if (!o->button() || cards.count(o) != 0) continue;
        const engine::Vec2 size = screenSize(engine_.scene, *o);
        if (size.x * size.y >= coverArea || !reachable(*o)) continue;
        found.push_back(o);
    }
    return found;
}

std::vector<engine::SceneObject*> FocusTargets::arrowTargets() const {
    std::vector<engine::SceneObject*> targets = panelMode() ? buttons() : tableCards();
    readingOrder(targets);
    return targets;
}

std::vector<engine::SceneObject*> FocusTargets::tabTargets() const {
    std::vector<engine::SceneObject*> targets = buttons();
    if (!panelMode()) {
        const std::vector<engine::SceneObject*> cards = tableCards();
        targets.insert(targets.end(), cards.begin(), cards.end());
    }
    readingOrder(targets);
    return targets;
}

engine::Vec2 FocusTargets::screenCentre(const engine::SceneObject& target) const {
    return engine_.scene.worldToScreen(target.worldPosition());
}

void FocusTargets::readingOrder(std::vector<engine::SceneObject*>& targets) const {
    // Each target's place is worked out once, not at every comparison of the sort.
    struct Placed {
        long row;
        float x;
        engine::SceneObject* target;
    };
    std::vector<Placed> placed;
    placed.reserve(targets.size());
    for (engine::SceneObject* o : targets) {
        const engine::Vec2 centre = screenCentre(*o);
        placed.push_back({-std::lround(centre.y / kRowPixels), centre.x, o});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.row != b.row ? a.row < b.row : a.x < b.x;
    });
    for (std::size_t i = 0; i < placed.size(); ++i) targets[i] = placed[i].target;
}

engine::SceneObject* FocusTargets::nearest(const std::vector<engine::SceneObject*>& targets,
                                           engine::Vec2 screen) const {
    engine::SceneObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::SceneObject* o : targets) {
        const float distance = (screenCentre(*o) - screen).length();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = o;
        }
    }
    return best;
}

engine::SceneObject* FocusTargets::next(const std::vector<engine::SceneObject*>& targets,
                                        const engine::SceneObject& from,
                                        engine::Vec2 direction) const {
    const engine::Vec2 origin = screenCentre(from);
    // First what lies within 45 degrees of the arrow's way; only when nothing does, what
    // lies anywhere ahead, so that a far target in line beats a near one off to the side.
    for (const bool withinCone : {true, false}) {
        engine::SceneObject* best = nullptr;
        float bestScore = std::numeric_limits<float>::max();
        for (engine::SceneObject* o : targets) {
            if (o == &from) continue;
            const engine::Vec2 offset = screenCentre(*o) - origin;
            const float ahead = offset.x * direction.x + offset.y * direction.y;
            const float sideways = std::abs(offset.x * direction.y - offset.y * direction.x);
            // Only what lies ahead of the focus, beyond a pixel's wobble of the same spot.
            if (ahead <= 1 || (withinCone && sideways > ahead)) continue;
            const float score = ahead + kSidewaysWeight * sideways;
            if (score < bestScore) {
                bestScore = score;
                best = o;
            }
        }
        if (best != nullptr) return best;
    }
    return nullptr;
}
