#pragma once
// The table in words for a screen reader, said when something changes: a deal laid out,
// each play, draw and undo once the cards have settled, with what the table then offers
// (the open card, the cards that play on it, the stock), a win and a loss, the texts of a
// panel as it comes up (and each that changes while it is up), and the target the
// keyboard's focus moves to. A front end shows the latest text in a live region; the
// words themselves are TableWords'.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
class SceneObject;
class Text;
}  // namespace engine
class AccessibleTargets;
class DealState;
class KeyboardFocus;
class MotionTracker;
class popUpsHandler;
struct GameValues;

class TableAnnouncer {
  public:
    /// Reads the deal, its motions, the record's layout, the panels and the keyboard's
    /// focus, whose target `targets` names. All must outlive this.
    TableAnnouncer(engine::Engine& engine, const DealState& deal, const MotionTracker& motion,
                   const GameValues& record, const popUpsHandler& panels,
                   const KeyboardFocus& keyboard, const AccessibleTargets& targets)
        : engine_(engine),
          deal_(deal),
          motion_(motion),
          record_(record),
          panels_(panels),
          keyboard_(keyboard),
          targets_(targets) {}
    ~TableAnnouncer();
    TableAnnouncer(const TableAnnouncer&) = delete;
    TableAnnouncer& operator=(const TableAnnouncer&) = delete;

    /// Starts watching, once a frame.
    void Start();
    /// The latest announcement; empty before the first.
    const std::string& text() const { return text_; }
    /// Counts the announcements made (a text said twice counts twice).
    std::uint64_t revision() const { return revision_; }

  private:
    void update();
    /// What changed on a settled table since it was last told; empty when nothing did.
    std::string tableNews();
    /// The texts of the panels up that have not been told as they read now.
    std::string panelNews();
    void readPanel(const engine::SceneObject& object,
                   std::map<const engine::Text*, std::string>& shown, std::string& news) const;

    struct Told {
        std::vector<int> order, pile, faceUp;
        int stock = 0;
        int top = -1;
    };

    engine::Engine& engine_;
    const DealState& deal_;
    const MotionTracker& motion_;
    const GameValues& record_;
    const popUpsHandler& panels_;
    const KeyboardFocus& keyboard_;
    const AccessibleTargets& targets_;
    std::uint64_t update_ = 0;
    Told told_;
    bool lossShown_ = false;
    std::map<const engine::Text*, std::string> panelTexts_;  // as last told
    std::uint64_t panelsRead_ = 0;                           // the scene's revision then
    const engine::SceneObject* focus_ = nullptr;
    std::string text_;
    std::uint64_t revision_ = 0;
};
