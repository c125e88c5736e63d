#include "frontend/headless/ScreenRects.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "frontend/core/DrawList.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace headless {

namespace {

// A rectangle of the placed object's local units on the screen, from the world matrix its
// painting uses; by default the object's own rectangle.
ScreenRect rectOf(const engine::Scene& scene, const frontend::Placement& placed, std::string name,
                  std::optional<engine::LocalRect> local = {}) {
    const engine::Vec2 half = placed.object->size() * 0.5f;
    const engine::LocalRect box = local.value_or(engine::LocalRect{{-half.x, -half.y}, half});
    ScreenRect r{std::move(name), 1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vec2 corner : {box.min, engine::Vec2{box.max.x, box.min.y},
                                      engine::Vec2{box.min.x, box.max.y}, box.max}) {
        const engine::Vec2 at = scene.worldToScreen(placed.world.apply(corner));
        r.left = std::min(r.left, at.x);
        r.right = std::max(r.right, at.x);
        r.bottom = std::min(r.bottom, at.y);
        r.top = std::max(r.top, at.y);
    }
    return r;
}

// A button over the whole scene is a cover, not a control: the felt's (a tap on the bare
// table) and a panel's backdrop (a tap beside the panel) reach past the screen on purpose.
bool covers(const ScreenRect& r, const ScreenRect& area) {
    constexpr float kSlack = 0.5f;  // pixels of rounding
    return r.left <= area.left + kSlack && r.right >= area.right - kSlack &&
           r.bottom <= area.bottom + kSlack && r.top >= area.top - kSlack;
}

// Whether a press at the middle of a button's press area reaches it: a control a panel
// covers is not one the player can touch.
bool reached(const engine::Engine& engine, const engine::SceneObject& button, const ScreenRect& r) {
    const engine::SceneObject* hit =
        engine.input.hitTest({(r.left + r.right) / 2, (r.bottom + r.top) / 2});
    while (hit && !hit->button()) hit = hit->parent();
    return hit == &button;
}

// The object's panel: its ancestor just under the root canvas.
const engine::SceneObject* panelOf(const engine::SceneObject* object) {
    while (object && object->parent() && object->parent()->parent()) object = object->parent();
    return object;
}

// Whether something of another panel, drawn after the text, covers its middle (a panel's
// backdrop over the bars, the keypad over the New Game popup): what lies under a panel is
// not part of the screen the player reads.
bool covered(const engine::Engine& engine, const frontend::Placement& placed,
             const std::unordered_map<const engine::SceneObject*, std::size_t>& drawIndex) {
    const engine::SceneObject* hit =
        engine.input.hitTest(engine.scene.worldToScreen(placed.world.apply({0, 0})));
    if (!hit || panelOf(hit) == panelOf(placed.object)) return false;
    const auto over = drawIndex.find(hit), own = drawIndex.find(placed.object);
    return over != drawIndex.end() && own != drawIndex.end() && over->second > own->second;
}

// A text that paints letters: enabled, with something to say, not see-through.
bool shows(const engine::Text* text) {
    return text && text->enabled() && !text->text().empty() && text->color().a > 0.05f;
}

// "Parent/Name": enough to find an object among the panels' many "Label"s.
std::string pathOf(const engine::SceneObject& object) {
    return object.parent() ? object.parent()->name + "/" + object.name : object.name;
}

nlohmann::json rectJson(const ScreenRect& r) {
    return nlohmann::json::array({r.left, r.bottom, r.right, r.top});
}

}  // namespace

ScreenRects ScreenRects::of(const engine::Engine& engine, const gameManagerScript& gm) {
    const engine::Scene& scene = engine.scene;
    ScreenRects out;
    const engine::ScreenRect area = scene.sceneArea();
    out.area = {"area", area.x, area.y, area.x + area.width, area.y + area.height};
    std::unordered_map<const engine::SceneObject*, int> positions;
    for (const auto& card : gm.cards) positions[&card->object()] = card->cardPosition();
    const engine::SceneObject* cardParent =
        gm.cards.empty() ? nullptr : gm.cards[0]->object().parent();
    frontend::DrawList list;
    list.place(scene);
    std::unordered_map<const engine::SceneObject*, std::size_t> drawIndex;
    for (std::size_t i = 0; i < list.placements.size(); ++i) drawIndex[list.placements[i].object] = i;
    for (const frontend::Placement& placed : list.placements) {
        const engine::SceneObject& object = *placed.object;
        if (const auto card = positions.find(&object); card != positions.end())
            out.cards.push_back(rectOf(scene, placed, std::to_string(card->second)));
        if (object.button() && object.parent() != cardParent) {
            ScreenRect pressed = rectOf(scene, placed, object.name,
                                        object.button()->pressArea(object.size()));
            if (!covers(pressed, out.area) && reached(engine, object, pressed)) {
                out.buttons.push_back(std::move(pressed));
                out.buttonPictures.push_back(rectOf(scene, placed, object.name));
            }
        }
        if (const engine::Text* text = object.text();
            shows(text) && !covered(engine, placed, drawIndex)) {
            ScreenText shown{rectOf(scene, placed, pathOf(object)), 0, text->text()};
            // The letters' height: the font size in local units, through the object's
            // vertical scale to pixels.
            const engine::Vec2 up = placed.toPixels.applyVector({0, text->fontSize()});
            shown.pixelHeight = std::hypot(up.x, up.y);
            out.texts.push_back(std::move(shown));
        }
    }
    // By position (card objects change places from deal to deal), then bottom to top.
    auto order = [](const ScreenRect& r) {
        return std::make_tuple(std::stoi(r.name), r.bottom, r.left);
    };
    std::sort(out.cards.begin(), out.cards.end(),
              [&](const ScreenRect& a, const ScreenRect& b) { return order(a) < order(b); });
    return out;
}

nlohmann::json ScreenRects::json(const engine::Engine& engine, const gameManagerScript& gm) {
    const engine::Scene& scene = engine.scene;
    const ScreenRects rects = of(engine, gm);
    nlohmann::json cards = nlohmann::json::array(), buttons = nlohmann::json::array();
    for (const ScreenRect& r : rects.cards)
        cards.push_back(nlohmann::json::array({std::stoi(r.name), rectJson(r)}));
    for (std::size_t i = 0; i < rects.buttons.size(); ++i) {
        buttons.push_back(nlohmann::json::array({rects.buttons[i].name, rectJson(rects.buttons[i]),
                                                 rectJson(rects.buttonPictures[i])}));
    }
    nlohmann::json texts = nlohmann::json::array();
    for (const ScreenText& t : rects.texts)
        texts.push_back(nlohmann::json::array({t.rect.name, rectJson(t.rect), t.pixelHeight}));
    return {{"width", scene.screenWidth()},
            {"height", scene.screenHeight()},
            {"area", rectJson(rects.area)},
            {"cards", cards},
            {"buttons", buttons},
            {"texts", texts}};
}

}  // namespace headless
