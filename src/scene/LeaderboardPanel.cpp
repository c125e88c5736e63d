/*
 * Fills a fixed set of ready-made rows from a list of entries and opens them as a modal screen.
 * Each show() rewrites the rows it uses, so the same objects serve again at the next opening, and
 * the close buttons and the back key all end in close().
 */
#include "scene/LeaderboardPanel.h"

#include <string>
#include <utility>

#include "platform/SceneObject.h"
#include "scene/UiKit.h"

namespace scene {

namespace {

void write(engine::SceneObject* object, const std::string& text, engine::Color color) {
    if (!object || !object->text()) return;
    object->text()->setText(text);
    object->text()->setColor(color);
}

}  // namespace

LeaderboardPanel::LeaderboardPanel(engine::Engine& engine, engine::SceneObject& panel,
                                   std::vector<Row> rows, engine::SceneObject& empty,
                                   const std::vector<engine::SceneObject*>& closers)
    : screen_(engine, panel), rows_(std::move(rows)), empty_(empty) {
    for (engine::SceneObject* closer : closers)
        if (closer && closer->button()) closer->button()->addListener([this] { close(); });
}

void LeaderboardPanel::show(const std::vector<engine::LeaderboardEntry>& entries) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        // With 3 entries and 10 rows, rows 3 to 9 are hidden; with 12 entries the last 2 are
        // dropped.
        const bool used = i < entries.size();
        row.root->setActive(used);
        if (!used) continue;
        const engine::LeaderboardEntry& entry = entries[i];
        const engine::Color ink = entry.isLocalPlayer ? ui::kGold : ui::kLight;
        write(row.rank, std::to_string(entry.rank), entry.isLocalPlayer ? ui::kGold : ui::kMuted);
        write(row.player, entry.player, ink);
        write(row.score, std::to_string(entry.score), ink);
        row.plate->setActive(entry.isLocalPlayer);
    }
    // An empty list still opens the screen, with this object in place of rows.
    empty_.setActive(entries.empty());
    screen_.open([this] { close(); });
}

}  // namespace scene
