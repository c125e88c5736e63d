/*
 * Lets a test start the game on chosen files and take its visible table as JSON, with places
 * rounded and cards in the manager's order, so that two runs showing the same table give equal
 * values.
 */
#include "resume/RestartableGame.h"

#include <cmath>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/SceneObject.h"

namespace {

// Card places compared to a hundredth of a unit: flights end exactly on their slot.
double rounded(float value) {
    // Scaled, rounded, then scaled back: 1.2349 becomes 123.49, then 123, then 1.23.
    return std::round(static_cast<double>(value) * 100) / 100;
}

}  // namespace

RestartableGame::RestartableGame(std::uint32_t seed, const std::filesystem::path& filesFrom)
    : GameDriver(seed, {}, filesFrom) {}

nlohmann::json RestartableGame::table() const {
    nlohmann::json cards = nlohmann::json::array();
    for (const cardPrefabScript* card : gm().cards) {
        const engine::SceneObject& object = card->object();
        // A card without an image or picture gets an empty key below.
        const engine::PicturePtr picture = object.image() ? object.image()->picture() : nullptr;
        const engine::Vec2 at = object.worldPosition();
        cards.push_back({{"value", card->cardValue()},
                         {"position", card->cardPosition()},
                         {"x", rounded(at.x)},
                         {"y", rounded(at.y)},
                         {"picture", picture ? picture->key : ""},
                         {"active", object.activeSelf()},
                         {"clickable", card->button().enabled()}});
    }
    return cards;
}
