#pragma once
// The game services' leaderboard screen: two boards, the total of won deals and the day's
// Daily Deal, one at a time behind two tabs. Each shows the services' top rows with the
// local player's own highlighted (below the top rows when it is not among them), or one
// line saying why there are none. Its close button, a tap beside it and the back key close
// it.

#include <array>
#include <functional>
#include <vector>

#include "platform/GameServices.h"
#include "scene/ModalScreen.h"

namespace scene {

class LeaderboardPanel {
  public:
    /// One row of the screen: its plate (highlighted for the local player) and three texts.
    struct Row {
        engine::SceneObject* root = nullptr;
        engine::SceneObject* plate = nullptr;
        engine::SceneObject* rank = nullptr;
        engine::SceneObject* player = nullptr;
        engine::SceneObject* score = nullptr;
    };
    /// A board's tab: its button and the mark under the chosen one.
    struct Tab {
        engine::SceneObject* button = nullptr;
        engine::SceneObject* mark = nullptr;
    };
    /// Asks the services for a board's rows; the answer goes to `done`.
    using Loader = std::function<void(engine::Board, std::function<void(engine::BoardRows)> done)>;

    /// `panel` is the hidden screen; `rows` its row objects, top first; `message` the line
    /// shown without rows; `tabs` the wins tab, then the Daily Deal one; `closers` the
    /// objects whose buttons close it. All must outlive the component.
    LeaderboardPanel(engine::Engine& engine, engine::SceneObject& panel, std::vector<Row> rows,
                     engine::SceneObject& message, std::array<Tab, 2> tabs,
                     const std::vector<engine::SceneObject*>& closers);

    /// Where the rows come from (the services the app runs against).
    Loader load;

    /// Opens the screen on the wins board and asks for its rows.
    void open();
    /// Shows `board` and asks for its rows (a tab's press).
    void select(engine::Board board);
    /// Shows the rows of `board` (at most as many as there are rows; the rest stay hidden);
    /// an answer for a board no longer chosen, or after the screen closed, is dropped.
    void show(engine::Board board, const engine::BoardRows& answer);
    void close() { screen_.dismiss(); }
    bool showing() const { return screen_.showing(); }
    engine::Board board() const { return board_; }

  private:
    void showMessage(const std::string& text);

    ModalScreen screen_;
    std::vector<Row> rows_;
    engine::SceneObject& message_;
    std::array<Tab, 2> tabs_;
    engine::Board board_ = engine::Board::wins;
    // Answers to an earlier request than the last are stale.
    unsigned request_ = 0;
};

}  // namespace scene
