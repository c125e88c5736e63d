#include "frontend/headless/ScreenRects.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_map>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "frontend/core/DrawList.h"
#include "platform/Scene.h"

namespace headless {

namespace {

// The placed object's rectangle, from the world matrix its painting uses.
ScreenRect rectOf(const engine::Scene& scene, const frontend::Placement& placed, std::string name) {
    const engine::Vec2 half = placed.object->size() * 0.5f;
    ScreenRect r{std::move(name), 1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vec2 corner :
         {engine::Vec2{-half.x, -half.y}, {half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}}) {
        const engine::Vec2 at = scene.worldToScreen(placed.world.apply(corner));
        r.left = std::min(r.left, at.x);
        r.right = std::max(r.right, at.x);
        r.bottom = std::min(r.bottom, at.y);
        r.top = std::max(r.top, at.y);
    }
    return r;
}

// The felt's own buttons (a tap on the bare table) reach past the screen on purpose.
bool overTheFelt(const engine::SceneObject& object) {
    const engine::SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    return root->canvas() && root->canvas()->fillsScreen;
}

nlohmann::json rectJson(const ScreenRect& r) {
    return nlohmann::json::array({r.left, r.bottom, r.right, r.top});
}

}  // namespace

ScreenRects ScreenRects::of(const engine::Scene& scene, const gameManagerScript& gm) {
    ScreenRects out;
    const engine::ScreenRect area = scene.sceneArea();
    out.area = {"area", area.x, area.y, area.x + area.width, area.y + area.height};
    std::unordered_map<const engine::SceneObject*, int> positions;
    for (const auto& card : gm.cards) positions[&card->object()] = card->cardPosition();
    const engine::SceneObject* cardParent =
        gm.cards.empty() ? nullptr : gm.cards[0]->object().parent();
    frontend::DrawList list;
    list.place(scene);
    for (const frontend::Placement& placed : list.placements) {
        const engine::SceneObject& object = *placed.object;
        if (const auto card = positions.find(&object); card != positions.end())
            out.cards.push_back(rectOf(scene, placed, std::to_string(card->second)));
        if (object.button() && object.parent() != cardParent && !overTheFelt(object))
            out.buttons.push_back(rectOf(scene, placed, object.name));
    }
    // By position (card objects change places from deal to deal), then bottom to top.
    auto order = [](const ScreenRect& r) {
        return std::make_tuple(std::stoi(r.name), r.bottom, r.left);
    };
    std::sort(out.cards.begin(), out.cards.end(),
              [&](const ScreenRect& a, const ScreenRect& b) { return order(a) < order(b); });
    return out;
}

nlohmann::json ScreenRects::json(const engine::Scene& scene, const gameManagerScript& gm) {
    const ScreenRects rects = of(scene, gm);
    nlohmann::json cards = nlohmann::json::array(), buttons = nlohmann::json::array();
    for (const ScreenRect& r : rects.cards)
        cards.push_back(nlohmann::json::array({std::stoi(r.name), rectJson(r)}));
    for (const ScreenRect& r : rects.buttons)
        buttons.push_back(nlohmann::json::array({r.name, rectJson(r)}));
    return {{"width", scene.screenWidth()},
            {"height", scene.screenHeight()},
            {"area", rectJson(rects.area)},
            {"cards", cards},
            {"buttons", buttons}};
}

}  // namespace headless
