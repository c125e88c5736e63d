/*
 * Runs the leaderboard screen: open shows it on the wins board, and select marks the tab, puts up
 * a loading line and asks the loader for rows. The answer comes back through show, which fills the
 * rows or puts a message in their place. A request counter and the chosen board decide whether an
 * answer still counts.
 */
#include "scene/LeaderboardPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/SceneObject.h"
#include "scene/UiKit.h"

namespace scene {

namespace {

// A null object or one without a text is skipped, so a row may lack its rank, player or score.
void write(engine::SceneObject* object, const std::string& text, engine::Color color) {
    if (!object || !object->text()) return;
    object->text()->setText(text);
    object->text()->setColor(color);
}

// A Daily Deal row ranks by score, then time: both are shown.
std::string valueText(const engine::LeaderboardEntry& entry) {
    // A negative time means there is none, and the score stands alone. A score of 340 in 125
    // seconds reads "340  2:05"; minutes are not turned into hours.
    std::string text = std::to_string(entry.score);
    if (entry.seconds < 0) return text;
    const int seconds = entry.seconds % 60;
    return text + "  " + std::to_string(entry.seconds / 60) + (seconds < 10 ? ":0" : ":") +
           std::to_string(seconds);
}

}  // namespace

LeaderboardPanel::LeaderboardPanel(engine::Engine& engine, engine::SceneObject& panel,
                                   std::vector<Row> rows, engine::SceneObject& message,
                                   std::array<Tab, 2> tabs,
                                   const std::vector<engine::SceneObject*>& closers)
    : screen_(engine, panel), rows_(std::move(rows)), message_(message), tabs_(tabs) {
    for (engine::SceneObject* closer : closers)
        if (closer && closer->button()) closer->button()->addListener([this] { close(); });
    // Same order as the tabs. select compares a tab's index with the board's enum value, so that
    // order has to agree too.
    const engine::Board boards[] = {engine::Board::wins, engine::Board::daily};
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const engine::Board board = boards[i];
        tabs_[i].button->button()->addListener([this, board] { select(board); });
    }
}

void LeaderboardPanel::open() {
    // The screen must be open before the request, because show drops answers while it is closed.
    screen_.open([this] { close(); });
    select(engine::Board::wins);
}

void LeaderboardPanel::select(engine::Board board) {
    board_ = board;
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        tabs_[i].mark->setActive(static_cast<int>(i) == static_cast<int>(board));
    showMessage("Loading\u2026");
    if (!load) {
        showMessage("The leaderboard is not available");
        return;
    }
    // Counted before the call, so even an answer given at once matches. Going wins, daily, wins
    // makes three requests; the first wins answer fits the board again but is dropped as 1 is not
    // 3.
    const unsigned request = ++request_;
    load(board, [this, board, request](const engine::BoardRows& answer) {
        if (request == request_) show(board, answer);
    });
}

void LeaderboardPanel::showMessage(const std::string& text) {
    for (const Row& row : rows_) row.root->setActive(false);
    message_.text()->setText(text);
    message_.setActive(true);
}

void LeaderboardPanel::show(engine::Board board, const engine::BoardRows& answer) {
    if (!showing() || board != board_) return;
    if (answer.rows.empty()) {
        showMessage(answer.message.empty() ? "No scores yet" : answer.message);
        return;
    }
    // More rows than the screen has: the top ones, and the local player's own in the last.
    std::vector<engine::LeaderboardEntry> shown = answer.rows;
    if (shown.size() > rows_.size()) {
        // The search starts past the rows that fit, so a player already among them isn't moved.
        // With 10 rows and the player 12th, that entry replaces the 10th and the rest is cut.
        const auto own = std::find_if(shown.begin() + static_cast<long>(rows_.size()), shown.end(),
                                      [](const auto& entry) { return entry.isLocalPlayer; });
        if (own != shown.end()) shown[rows_.size() - 1] = *own;
        shown.resize(rows_.size());
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        const bool used = i < shown.size();
        row.root->setActive(used);
        if (!used) continue;
        const engine::LeaderboardEntry& entry = shown[i];
        const engine::Color ink = entry.isLocalPlayer ? ui::kGold : ui::kLight;
        write(row.rank, std::to_string(entry.rank), entry.isLocalPlayer ? ui::kGold : ui::kMuted);
        write(row.player, entry.player, ink);
        write(row.score, valueText(entry), ink);
        row.plate->setActive(entry.isLocalPlayer);
    }
    // Hidden only once the rows are filled, replacing the loading line.
    message_.setActive(false);
}

}  // namespace scene
