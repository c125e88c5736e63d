#pragma once
// What a screen reader offers as buttons: the keyboard's focus targets (on the table the
// cards a player could touch and the bars' buttons; with a panel up the buttons a press
// could reach), each with the words that say what it is and the screen rectangle it takes
// presses over. A front end mirrors them as its own buttons; pressing one presses the
// game's object through the input routing, exactly as a touch would.

#include <cstdint>
#include <string>
#include <vector>

#include "screens/FocusTargets.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class cardPrefabScript;
class DealState;

class AccessibleTargets {
  public:
    /// Screen pixels, origin bottom-left, y up.
    struct PixelRect {
        int left = 0, bottom = 0, width = 0, height = 0;
        friend bool operator==(const PixelRect&, const PixelRect&) = default;
    };
    struct Target {
        engine::SceneObject* object;
        std::string label;  ///< "8 of spades, plays", "Draw from the stock, 12 cards", "Close"
        PixelRect rect;     ///< where it takes presses
        friend bool operator==(const Target&, const Target&) = default;
    };

    /// The same parts FocusTargets reads; all must outlive this.
    AccessibleTargets(engine::Engine& engine, FocusTargets targets, const DealState& deal,
                      const std::vector<cardPrefabScript*>& cards)
        : engine_(engine), targets_(std::move(targets)), deal_(deal), cards_(cards) {}

    /// Reads the targets again if the scene has changed since the last reading (a reading
    /// walks the scene, so only those who show the targets ask); true when they differ from
    /// the last reading (the revision then counts up).
    bool refresh();
    /// The targets of the last reading, in reading order.
    const std::vector<Target>& list() const { return list_; }
    /// Counts the readings that changed the list.
    std::uint64_t revision() const { return revision_; }
    /// Presses target `index` of the reading `revision` (a press meant for an older list
    /// is dropped); true when the press reached its object.
    bool press(std::uint64_t revision, std::size_t index);

    /// The words for `target`: a card's name (the stock's top is a draw), or a button's
    /// caption, spoken name or, failing both, its object's name in words.
    std::string labelOf(const engine::SceneObject& target) const;

  private:
    PixelRect rectOf(const engine::SceneObject& target) const;

    engine::Engine& engine_;
    FocusTargets targets_;
    const DealState& deal_;
    const std::vector<cardPrefabScript*>& cards_;
    std::vector<Target> list_;
    std::uint64_t revision_ = 0;
    std::uint64_t sceneRevision_ = 0;  // the scene's at the last reading
};
