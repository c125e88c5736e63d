#pragma once
// The local game services' leaderboard screen: the top rows of the board of total wins,
// the local player's row highlighted (and shown below the top rows when it is not among
// them). Its close button, a tap beside it and the back key close it.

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

    /// `panel` is the hidden screen; `rows` its row objects, top first; `closers` the
    /// objects whose buttons close it. All must outlive the component.
    LeaderboardPanel(engine::Engine& engine, engine::SceneObject& panel, std::vector<Row> rows,
                     engine::SceneObject& empty, const std::vector<engine::SceneObject*>& closers);

    /// Shows `entries` (at most as many as there are rows; the rest stay hidden).
    void show(const std::vector<engine::LeaderboardEntry>& entries);
    void close() { screen_.dismiss(); }
    bool showing() const { return screen_.showing(); }

  private:
    ModalScreen screen_;
    std::vector<Row> rows_;
    engine::SceneObject& empty_;
};

}  // namespace scene
