#pragma once
// What a front end hands a screen reader, as plain data: the table's newest announcement
// (screens/TableAnnouncer) and the targets to mirror as buttons (screens/AccessibleTargets),
// each with a revision that counts its changes, so a front end passes on only what changed.

#include <cstddef>
#include <cstdint>
#include <string>

namespace scene {

class GameScene;

class AccessibleLayer {
  public:
    /// Reads `scene`'s layer; the scene must outlive this.
    explicit AccessibleLayer(GameScene& scene) : scene_(scene) {}

    std::uint64_t announcementRevision() const;
    const std::string& announcement() const;

    /// Reads the targets again when the scene has changed; their revision.
    std::uint64_t refreshTargets() const;
    /// {"revision": n, "targets": [[label, left, bottom, width, height]...]}, screen pixels
    /// from the bottom-left corner.
    std::string targetsJson() const;
    /// Presses target `index` of the list of `revision` (see AccessibleTargets::press).
    bool press(std::uint64_t revision, std::size_t index) const;

  private:
    GameScene& scene_;
};

}  // namespace scene
