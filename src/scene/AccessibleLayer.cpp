/*
 * Passes the scene's announcements and pressable targets on as plain numbers and strings, holding
 * no state of its own.
 */
#include "scene/AccessibleLayer.h"

#include <nlohmann/json.hpp>

#include "scene/GameScene.h"
#include "screens/AccessibleTargets.h"
#include "screens/TableAnnouncer.h"

namespace scene {

std::uint64_t AccessibleLayer::announcementRevision() const {
    return scene_.announcer().revision();
}

const std::string& AccessibleLayer::announcement() const {
    return scene_.announcer().text();
}

std::uint64_t AccessibleLayer::refreshTargets() const {
    // The refresh comes first so that the returned revision belongs to the updated list.
    AccessibleTargets& targets = scene_.accessibleTargets();
    targets.refresh();
    return targets.revision();
}

std::string AccessibleLayer::targetsJson() const {
    const AccessibleTargets& targets = scene_.accessibleTargets();
    // The list is taken as it stands, without a refresh. Each target is an array in the fixed
    // order label, left, bottom, width, height.
    nlohmann::json list = nlohmann::json::array();
    for (const AccessibleTargets::Target& t : targets.list()) {
        list.push_back({t.label, t.rect.left, t.rect.bottom, t.rect.width, t.rect.height});
    }
    return nlohmann::json{{"revision", targets.revision()}, {"targets", list}}.dump();
}

bool AccessibleLayer::press(std::uint64_t revision, std::size_t index) const {
    return scene_.accessibleTargets().press(revision, index);
}

}  // namespace scene
